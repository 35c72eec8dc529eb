#!/usr/bin/env python3
"""The demo's login server (TCP) and battle server (KCP on UDP), on loopback. Prints the login port, then serves.

It follows docs/wire-protocols.md, and is the smallest server that does: every message fits one segment.
"""
import itertools
import json
import socket
import socketserver
import struct
import threading
import time

CLIENT_HEADER = struct.Struct(">iihBBB")  # size, sequence number, extension id, command, flag, up-tag
SERVER_HEADER = struct.Struct(">ihBBhBB")  # size, extension id, command, flag, result code, up-tag, down-tag
SEGMENT_HEADER = struct.Struct(">IBBHIIII")  # conv, cmd, frg, wnd, ts, sn, una, len

REQUEST, GRANT, CLOSE, PUSH, ACK = 70, 71, 75, 81, 82
WINDOW = 128
REPEAT_AFTER = 0.1

LOG_IN, STRIKE = (1, 1), (2, 1)
OK, UNKNOWN_MESSAGE = 0, 2


def answer(frame, handlers):
    """The server's frame in reply to a client's. Both carry JSON."""
    _, _, ext_id, cmd, _, up_tag = CLIENT_HEADER.unpack_from(frame)
    handler = handlers.get((ext_id, cmd))
    body = json.dumps(handler(json.loads(frame[CLIENT_HEADER.size:]))).encode() if handler else b""
    return SERVER_HEADER.pack(8 + len(body), ext_id, cmd, 0, OK if handler else UNKNOWN_MESSAGE, up_tag, 0) + body


class Conversation:
    """Reliable messages with one client: acknowledges each push, and repeats its own until they are acknowledged."""

    def __init__(self, conv, transmit, reply_to):
        self.conv, self.transmit, self.reply_to = conv, transmit, reply_to
        self.next_to_send = self.next_to_receive = 0
        self.early = {}
        self.unacknowledged = {}

    def take(self, cmd, ts, sn, data):
        if cmd == ACK:
            self.unacknowledged.pop(sn, None)
        if cmd != PUSH:
            return
        if sn >= self.next_to_receive:
            self.early[sn] = data
        while self.next_to_receive in self.early:
            reply = self.reply_to(self.early.pop(self.next_to_receive))
            self.next_to_receive += 1
            if reply:
                self.unacknowledged[self.next_to_send] = (0, reply)
                self.next_to_send += 1
        self.send(ACK, ts, sn)

    def send_what_is_due(self):
        now = time.monotonic()
        for sn, (due, message) in self.unacknowledged.items():
            if due <= now:
                self.unacknowledged[sn] = (now + REPEAT_AFTER, message)
                self.send(PUSH, int(now * 1000) % 2**32, sn, message)

    def send(self, cmd, ts, sn, data=b""):
        self.transmit(SEGMENT_HEADER.pack(self.conv, cmd, 0, WINDOW, ts, sn, self.next_to_receive, len(data)) + data)


class Battle:
    """One client's handshake on conversation 0, and then its fight with a dragon on a conversation of its own."""

    def __init__(self, conv, transmit):
        self.health = 100
        grant = struct.pack(">BI", GRANT, conv)
        self.conversations = {
            0: Conversation(0, transmit, lambda message: grant if message[0] == REQUEST else None),
            conv: Conversation(conv, transmit, lambda frame: answer(frame, {STRIKE: self.strike})),
        }

    def strike(self, request):
        self.health = max(0, self.health - request["damage"])
        return {"health": self.health}

    def take(self, datagram):
        """Returns whether the client is still there."""
        while len(datagram) >= SEGMENT_HEADER.size:
            conv, cmd, _, _, ts, sn, _, length = SEGMENT_HEADER.unpack_from(datagram)
            if cmd == CLOSE:
                return False
            end = SEGMENT_HEADER.size + length
            if conv in self.conversations:
                self.conversations[conv].take(cmd, ts, sn, datagram[SEGMENT_HEADER.size:end])
            datagram = datagram[end:]
        return True


def serve_battles(udp):
    battles = {}
    convs = itertools.count(1)
    udp.settimeout(REPEAT_AFTER / 2)
    while True:
        try:
            datagram, client = udp.recvfrom(65536)
            if client not in battles:
                battles[client] = Battle(next(convs), lambda data, to=client: udp.sendto(data, to))
            if not battles[client].take(datagram):
                del battles[client]
        except socket.timeout:
            pass
        for battle in battles.values():
            for conversation in battle.conversations.values():
                conversation.send_what_is_due()


class LoginSession(socketserver.StreamRequestHandler):
    def handle(self):
        while len(size := self.rfile.read(4)) == 4:
            frame = size + self.rfile.read(int.from_bytes(size, "big"))
            self.wfile.write(answer(frame, {LOG_IN: self.log_in}))

    def log_in(self, request):
        return {"greeting": f"Welcome, {request['name']}", "battlePort": self.server.battle_port}


def main():
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 0))
    threading.Thread(target=serve_battles, args=(udp,), daemon=True).start()

    with socketserver.ThreadingTCPServer(("127.0.0.1", 0), LoginSession) as login:
        login.daemon_threads = True
        login.battle_port = udp.getsockname()[1]
        print(login.server_address[1], flush=True)
        login.serve_forever()


if __name__ == "__main__":
    main()
