/*
 * Drives one KCP engine, or two facing each other, through hand-built segments and a clock that
 * each case supplies, then checks what the engine sends, delivers and counts. Input and Send only
 * change the engine's state; the cases look for output after Update, which hands datagrams to the
 * endpoint's collector and returns those gathered since the last call. No real time or socket
 * takes part, so send times can be compared exactly; the one measured duration is a ratio of
 * thread times. The last case exercises the statistics tables alone.
 */
#include "net/kcp/kcp.h"

#include <climits>
#include <limits>
#include <random>
#include <utility>

#include <gmock/gmock.h>

#include "platform/diagnostics/error.h"
#include "support/kcp_peer.h"
#include "support/mutations.h"
#include "support/thread_time.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using Testing::Hex;
using Testing::WireSegment;
using Stats = KcpStatistics;

/// An engine on conversation 1 whose datagrams are collected.
struct Endpoint : IKcpOutput {
    void Output(ByteBuf datagram) override { sent.emplace_back(TextOf(datagram.Readable())); }

    int Send(std::string_view message) {
        ByteBuf buffer;
        return kcp.Send(buffer.WriteBytes(BytesOf(message)));
    }

    int Input(std::string_view datagram) {
        ByteBuf buffer;
        return kcp.Input(buffer.WriteBytes(BytesOf(datagram)));
    }

    std::vector<std::string> Receive() {
        std::vector<std::string> messages;
        // An empty message gives 0 and is kept; a negative result ends the loop. The buffer is
        // cleared before every call so that no message carries the bytes of the one before.
        for (ByteBuf buffer; kcp.Receive(buffer.Clear()) >= 0;) messages.emplace_back(TextOf(buffer.Readable()));
        return messages;
    }

    std::vector<std::string> Update(std::int64_t now) {
        kcp.Update(now);
        // The exchange leaves the list empty, so a later Update doesn't return these datagrams
        // again.
        return std::exchange(sent, {});
    }

    /// The times, in steps of 10 ms, at which something is sent.
    std::vector<int> SendTimes(int from, int to) {
        std::vector<int> times;
        for (int now = from; now <= to; now += 10) {
            if (!Update(now).empty()) times.push_back(now);
        }
        return times;
    }

    // Declared before the list it outputs to, the engine is constructed before that list and
    // destroyed after it, so neither its constructor nor its destructor may send.
    Kcp kcp{1, *this};
    std::vector<std::string> sent;
};

std::string Push(std::uint32_t sn, std::string data, std::uint32_t frg = 0) {
    return WireSegment{.conv = 1, .frg = frg, .sn = sn, .data = std::move(data)}.Encode();
}

// The engine takes the round trip as its own clock less ts, so a case chooses the measured time
// through this argument.
std::string Ack(std::uint32_t sn, std::uint32_t ts = 0) {
    return WireSegment{.conv = 1, .cmd = WireSegment::kAck, .ts = ts, .sn = sn}.Encode();
}

TEST(Kcp, SpeaksTheWireFormat) {
    Endpoint end;
    end.kcp.NoDelay(1, 10, 2, 1);
    EXPECT_EQ(end.Input(Hex("0 0 0 1  51 0  0 20  a b c d  0 0 0 0  0 0 0 0  0 0 0 2  68 69")), 0);
    end.Send("abc");
    // Only the low 32 bits of the clock go on the wire: 0x5'8000'0001 is stamped as 80 0 0 1. The
    // acknowledgement comes first and echoes the peer's stamp a b c d. Both segments announce a
    // window of 0x1f, 31 of 32, because "hi" has not been received yet.
    EXPECT_THAT(end.Update(0x5'8000'0001),
                ElementsAre(Hex("0 0 0 1  52 0  0 1f   a b c d  0 0 0 0  0 0 0 1  0 0 0 0 "
                                "0 0 0 1  51 0  0 1f  80 0 0 1  0 0 0 0  0 0 0 1  0 0 0 3  61 62 63")));
    EXPECT_THAT(end.Receive(), ElementsAre("hi"));
}

TEST(Kcp, SplitsAMessageIntoAtMost255Segments) {
    Endpoint end;
    end.kcp.NoDelay(-1, -1, -1, 1);
    EXPECT_EQ(end.kcp.SetMtu(49), -1);
    EXPECT_EQ(end.Send(""), -1);
    // A segment carries 1376 bytes, the 1400 of a datagram less a header of 24. 255 × 1376 =
    // 350,880, so one byte more would need a 256th segment.
    EXPECT_EQ(end.Send(std::string(350'881, 'x')), -2);
    EXPECT_EQ(end.Send(std::string(350'880, 'x')), 0);
    EXPECT_EQ(end.kcp.WaitSnd(), 255);

    const auto datagrams = end.Update(0);
    // The window lets 32 of the 255 segments out at first, and each of them fills a datagram.
    ASSERT_EQ(datagrams.size(), 32u);
    EXPECT_EQ(datagrams[0].size(), 1400u);
    // Fragments count down to 0, so the first of 255 carries 254.
    EXPECT_EQ(WireSegment::Decode(datagrams[0]).at(0).frg, 254u);
}

TEST(Kcp, StreamModeFillsItsSegments) {
    Endpoint end;
    end.kcp.NoDelay(-1, -1, -1, 1);
    end.kcp.SetStream(true);
    end.Send("ab");
    end.Send(std::string(1376, 'x'));
    const auto datagrams = end.Update(0);
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_EQ(WireSegment::Decode(datagrams[0]).at(0).frg, 0u);
    // The second message first tops up the segment that holds "ab" with 1374 bytes, which leaves 2
    // for the next one. Without stream mode it would have kept a segment to itself.
    EXPECT_EQ(WireSegment::Decode(datagrams[1]).at(0).data, "xx");
}

TEST(Kcp, BacksOffByTheWholeTimeOutOrWithNoDelayByHalf) {
    for (const int nodelay : {0, 1}) {
        Endpoint end;
        end.kcp.NoDelay(nodelay, 10, 0, 1);
        end.Send("a");
        // With no delay the waits are 200, 300 and 400 ms, growing by 100, half of the 200 ms
        // time-out. Otherwise the repeats wait 400 and then 600, growing by the whole 200.
        EXPECT_EQ(end.SendTimes(0, 1300), nodelay ? std::vector({0, 200, 500, 900}) : std::vector({0, 230, 630, 1230}));
        // The last update was at 1300 and the interval is 10 ms, so the next flush is due at 1310,
        // well before the next repeat.
        EXPECT_EQ(end.kcp.Check(1303), 1310u);
        EXPECT_EQ(end.kcp.GetStatValue(Stats::StatTypeUp, Stats::MathTypeMax), 4);
    }
}

TEST(Kcp, ResendsEarlyWhatTwoDatagramsOfAcksHaveOvertaken) {
    Endpoint end;
    end.kcp.NoDelay(1, 10, 2, 1);
    for (const char* message : {"a", "b", "c", "d"}) end.Send(message);
    end.Update(0);
    end.Input(Ack(1) + Ack(2));
    // Segment 0 has been overtaken by two acknowledgements, but they came in one datagram and
    // count once. The limit of 2 is reached only with the next datagram, long before the time-out
    // at 200.
    EXPECT_THAT(end.Update(10), ElementsAre());
    end.Input(Ack(3));
    EXPECT_EQ(WireSegment::Decode(end.Update(20).at(0)).at(0).data, "a");
}

// Acknowledging the same segment again tells nothing of the order of arrivals.
TEST(Kcp, RepeatedAcksResendNothingEarly) {
    Endpoint end;
    end.kcp.NoDelay(1, 10, 2, 1);
    for (const char* message : {"a", "b", "c", "d"}) end.Send(message);
    end.Update(0);
    end.Input(Ack(3));
    // Stops at 190, since at 200 the ordinary time-out would repeat the segments anyway.
    for (int now = 10; now < 200; now += 10) {
        end.Input(Ack(3));
        EXPECT_THAT(end.Update(now), ElementsAre()) << now;
    }
}

// Each acknowledgement is looked up among the segments in flight, where a peer could make each cost the whole window.
TEST(Kcp, AcksInBulkCostAboutTheSameWhateverTheWindowHolds) {
    const auto floodTime = [](int inFlight) {
        Endpoint end;
        end.kcp.NoDelay(1, 10, 2, 1);
        end.kcp.WndSize(512, 512);
        // What the peer announces limits the segments in flight as well as the local window does,
        // so this must come before the update that sends them.
        end.Input(WireSegment{.conv = 1, .cmd = WireSegment::kWindow}.Encode());
        for (int i = 0; i < inFlight; ++i) end.Send("m");
        end.Update(0);
        std::string flood;
        // Only the first acknowledgement of the last segment finds anything; its repeats and the
        // numbers from 1000 up match nothing in flight. At 24 bytes each, 2710 of them make a
        // datagram of 65,040 bytes.
        for (std::uint32_t sn = 0; flood.size() < 65'000; ++sn) flood += Ack(inFlight - 1) + Ack(1000 + sn);
        double best = std::numeric_limits<double>::infinity();
        for (int round = 0; round < 3; ++round) {
            const double start = Testing::ThreadSeconds();
            for (int datagram = 0; datagram < 16; ++datagram) end.Input(flood);
            // The fastest of three rounds is the one least disturbed by other work on the machine.
            best = std::min(best, Testing::ThreadSeconds() - start);
        }
        // Shows that the other segments stayed in flight, without which the larger window would
        // not have been measured.
        EXPECT_EQ(end.kcp.WaitSnd(), inFlight - 1);
        return best;
    };
    const double small = floodTime(1);
    EXPECT_LT(floodTime(512), 3 * small) << small * 1000 << " ms for one";
}

TEST(Kcp, TheCongestionWindowOpensWithAcksAndClosesOnLoss) {
    // NoDelay is not called here, as its last argument of 1 in other cases would switch the
    // congestion window off.
    Endpoint end;
    for (int i = 0; i < 60; ++i) end.Send(std::string(1376, 'x'));
    std::vector<std::size_t> bursts;
    for (int now = 0; now <= 900; now += 100) {
        const auto datagrams = end.Update(now);
        bursts.push_back(datagrams.size());
        // Skipping the acknowledgements is what loses the burst. Its six segments then fill the
        // window, so nothing goes out at 700.
        if (now == 600) continue;
        for (const std::string& datagram : datagrams) end.Input(Ack(WireSegment::Decode(datagram).at(0).sn, now));
    }
    // The burst at 600 is lost, and repeated at 800.
    EXPECT_THAT(bursts, ElementsAre(0, 1, 2, 3, 4, 5, 6, 0, 6, 4));
}

TEST(Kcp, ProbesAClosedWindowAndAnnouncesItsOwnReopening) {
    Endpoint end;
    end.Input(WireSegment{.conv = 1, .cmd = WireSegment::kWindow, .wnd = 0}.Encode());
    end.Send("waits");
    // The first probe waits 7000 ms and each later wait is half as long again: 10,500, then
    // 15,750. The third falls due at 33,250 but goes out at 33,300, because the default interval
    // flushes every 100 ms.
    EXPECT_THAT(end.SendTimes(0, 34'000), ElementsAre(7000, 17'500, 33'300));

    Endpoint full;
    full.kcp.WndSize(0, 1);
    full.Input(Push(0, "a"));
    EXPECT_EQ(WireSegment::Decode(full.Update(0).at(0)).at(0).wnd, 0u);
    full.Receive();
    // The reopening is announced unasked; a peer that was told 0 would otherwise learn of it only
    // by its next probe.
    EXPECT_EQ(WireSegment::Decode(full.Update(100).at(0)).at(0).cmd, WireSegment::kWindow);
}

TEST(Kcp, DeliversEverythingInOrderOverABadNetworkWhileTheClockWraps) {
    // Both starts lie 256 ms before a boundary: the first where the 32-bit clock's top bit becomes
    // set, the second where it returns to 0. The seventh step, at 300 ms, is past it.
    for (const std::int64_t start : {0x7FFF'FF00LL, 0xFFFF'FF00LL}) {
        std::mt19937 random(7);
        Endpoint ends[2];
        std::vector<std::string> sent, received;
        for (char letter = 'a'; letter <= 'z'; ++letter) ends[0].Send(sent.emplace_back(1 + random() % 9000, letter));

        for (std::int64_t now = start; now < start + 300'000 && received.size() < sent.size(); now += 50) {
            for (const int from : {0, 1}) {
                auto datagrams = ends[from].Update(now);
                std::ranges::shuffle(datagrams, random);
                for (const std::string& datagram : datagrams) {
                    // Remainders 0 to 4 give 0, 1, 1, 1 and 2 copies, so a fifth of the datagrams
                    // are lost and a fifth doubled.
                    for (auto copies = (random() % 5 + 2) / 3; copies > 0; --copies) ends[1 - from].Input(datagram);
                }
            }
            std::ranges::move(ends[1].Receive(), std::back_inserter(received));
        }
        EXPECT_TRUE(received == sent);
    }
}

TEST(Kcp, SurvivesBadDatagrams) {
    const auto lying = [](std::uint32_t len) { return WireSegment{.conv = 1, .data = "ab", .len = len}.Encode(); };
    const struct {
        const char* what;
        std::string datagram;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {"empty", "", -1, {}},
        {"cut header", Push(0, "").substr(0, 23), -1, {}},
        {"cut second header", Push(0, "a") + Push(1, "b").substr(0, 23), 0, {"a"}},
        {"other conversation", Push(0, "a") + WireSegment{.conv = 2}.Encode(), -1, {"a"}},
        {"cut data", lying(3), -2, {}},
        {"negative length", lying(0xFFFF'FFFF), -2, {}},
        {"lowest length", lying(0x8000'0000), -2, {}},
        {"unknown command", WireSegment{.conv = 1, .cmd = 90}.Encode(), -3, {}},
        {"open error", WireSegment{.conv = 1, .cmd = 73}.Encode(), -4, {}},
        {"foreign close", WireSegment{.conv = 2, .cmd = 75}.Encode(), -6, {}},
        {"no data", Push(0, "") + Push(1, "a"), 0, {"", "a"}},
        {"endless message", Push(0, "a", 255), 0, {}},
        {"fragments that do not count down", Push(0, "a", 1) + Push(1, "b", 5), 0, {}},
        {"segment inside an old push", Push(0xFFFF'FFFF, Push(0, "smuggled")), 0, {}},
        {"segment inside a distant push", Push(32, Push(0, "smuggled")), 0, {}},
    };
    // Segments are taken one by one, so a message in front of a bad segment is still delivered
    // although Input reports the error. A tail shorter than a header is ignored once a segment has
    // been read. The data of a push outside the window must be skipped by its length, or the
    // segment inside it would be read as one of its own.
    for (const auto& [what, datagram, result, messages] : cases) {
        Endpoint end;
        EXPECT_EQ(end.Input(datagram), result) << what;
        EXPECT_EQ(end.Receive(), messages) << what;
    }
}

// A message that the segments in order can't complete ends the link, where it would wait for good: one whose fragments
// never count down to the last, or whose longer segments fill the window's bytes first.
TEST(Kcp, KnowsWhenTheSegmentsInOrderCanNeverMakeAWholeMessage) {
    // Every segment gets the same frg, so the fragments never count down and no message among them
    // can end.
    const auto pushes = [](int count, std::size_t length, std::uint32_t frg) {
        std::string datagrams;
        for (int sn = 0; sn < count; ++sn) datagrams += Push(sn, std::string(length, 'x'), frg);
        return datagrams;
    };
    const struct {
        const char* what;
        std::string datagram;
        bool stalled;
    } cases[] = {
        {"a window of fragments that never end", pushes(32, 1, 200), true},
        {"one fragment short of the window", pushes(31, 1, 200), false},
        {"a window's bytes in segments that are longer", pushes(12, 4000, 100), true},
        {"a whole message in front", Push(0, "a") + pushes(40, 1, 200).substr(Push(0, "x", 200).size()), false},
    };
    // The default window holds 32 segments, hence 32 against 31. Twelve of 4000 bytes make 48,000,
    // more than the 44,032 of 32 full segments, though they take only 12 places. A whole message
    // in front prevents a stall, since receiving it frees room.
    for (const auto& [what, datagram, stalled] : cases) {
        Endpoint end;
        end.Input(datagram);
        EXPECT_EQ(end.kcp.IsStalled(), stalled) << what;
    }
}

TEST(Kcp, BoundsTheTimeOutWhateverThePeerAndTheScriptSay) {
    Endpoint end;
    end.kcp.NoDelay(-1, -1, -1, 1);
    for (int i = 0; i < 4; ++i) end.Send("m");
    end.Update(0);
    // At time 0 the stamp 0x8000'0001 gives a round trip of 0x7FFF'FFFF, which is INT_MAX, the
    // largest an int can hold. Three of them would overflow a 32-bit sum.
    for (const std::uint32_t sn : {0, 1, 2}) end.Input(Ack(sn, 0x8000'0001));
    EXPECT_EQ(end.kcp.GetStatValue(Stats::StatTypeRtt, Stats::MathTypeTotal), 3.0 * INT_MAX);
    end.kcp.SetMinRto(INT_MAX);
    end.Input(Ack(3));
    // The cap of 60,000 ms wins even over a larger minimum set by the caller.
    EXPECT_EQ(end.kcp.GetStatValue(Stats::StatTypeRto, Stats::MathTypeAverage), 60'000);
}

// The tables last as long as the connection, so only what was sent may add to them.
TEST(Kcp, RecordsTheAcknowledgementsOfWhatItSentOnly) {
    Endpoint end;
    end.kcp.NoDelay(-1, -1, -1, 1);
    end.Send("m");
    end.Update(0);
    std::string acks;
    // The factor spreads the 50 numbers from 0x0101'0101 to 0x3232'3232, none of which was sent.
    // Only the two acknowledgements of segment 0 are counted.
    for (std::uint32_t sn = 1; sn <= 50; ++sn) acks += Ack(sn * 0x0101'0101);
    EXPECT_EQ(end.Input(acks + Ack(0) + Ack(0)), 0);
    EXPECT_EQ(end.kcp.GetStatValue(Stats::StatTypeDown, Stats::MathTypeTotal), 2);
    EXPECT_EQ(end.kcp.GetStat().substr(0, 6), "1_2_1_");
}

// Each datagram of acknowledgements is recorded under the number of its first: were numbers that no window could hold
// acknowledged again, a peer could grow the tables with numbers of its choice, where it could resend no such segment.
TEST(Kcp, AcknowledgesAgainOnlyTheOldSegmentsThatAPeerCouldStillBeSending) {
    Endpoint end;
    end.kcp.WndSize(-1, 4);
    for (std::uint32_t sn = 0; sn < 6; ++sn) EXPECT_EQ(end.Input(Push(sn, "m")), 0);
    EXPECT_THAT(end.Receive(), testing::SizeIs(6));
    end.Update(0);
    const double recorded = end.kcp.GetStatValue(Stats::StatTypeUp, Stats::MathTypeTotal);

    int now = 0;
    // The next number expected is 6, so a peer with a window of 4 can still be repeating 2 to 5
    // only. The two large numbers count as older than 6 too, by wrapping 32-bit difference.
    for (std::uint32_t sn : {0u, 1u, 0xF000'0000u, 0x8000'0007u}) {
        EXPECT_EQ(end.Input(Push(sn, "m")), 0);
        EXPECT_THAT(end.Update(now += 100), testing::IsEmpty()) << sn;
    }
    EXPECT_EQ(end.kcp.GetStatValue(Stats::StatTypeUp, Stats::MathTypeTotal), recorded);
    EXPECT_EQ(end.Input(Push(2, "m") + Push(5, "m")), 0);
    const auto ack = [](std::uint32_t sn) {
        return WireSegment{.conv = 1, .cmd = WireSegment::kAck, .wnd = 4, .sn = sn, .una = 6}.Encode();
    };
    EXPECT_THAT(end.Update(now += 100), ElementsAre(ack(2) + ack(5)));
}

// This one finds its faults under the sanitizers, and by the error that `Receive` raises.
TEST(Kcp, SurvivesMutatedDatagrams) {
    int accepted = 0;
    for (int round = 0; round < 100; ++round) {
        Endpoint end;
        // The two remainders run through all four pairings of no delay and congestion control, 25
        // rounds each.
        end.kcp.NoDelay(round % 2, 10, 2, round / 2 % 2);
        for (std::uint32_t step = 0; step < 40; ++step) {
            end.Send("outgoing");
            // A quarter arrive whole, so that the connection goes on.
            const std::string sound = Ack(step, step * 10) + Push(step, "incoming", step % 3);
            const Testing::Mutator mutator(sound, 11 + round);
            const std::string datagram = step % 4 == 0 ? sound : mutator.Case(static_cast<int>(step));
            SCOPED_TRACE(testing::Message() << "mutation seed " << mutator.Seed() << " case " << step);
            accepted += end.Input(datagram) == 0;
            end.Receive();
            for (const std::string& output : end.Update(step * 10)) ASSERT_LE(output.size(), 1400u);
        }
    }
    // Of 4000 datagrams 1000 arrive whole, so a higher count means that mutated ones were accepted
    // too and reached the code behind the header checks.
    EXPECT_GT(accepted, 1000);
}

TEST(KcpStatistics, AggregatesAndPrintsItsTables) {
    Stats stats;
    EXPECT_EQ(stats.GetSerial(), "0_0_0_0.00_0_0.00_0.00_0.00_0_0.00_0.00");

    for (const int sn : {1, 1, 2}) stats.Upload(sn);
    stats.Download(1, 999, 0);
    stats.Download(1, 10, -1'234'567);
    stats.Download(2, 60, -1'234'567);
    stats.Download(3, 20, -1'234'567);
    // A later round trip for the same number replaces the earlier, so 999 gives way to 10 and the
    // table holds 10, 60 and 20. Their mean is 30, the median 20 and the mean deviation (20 + 30 +
    // 10) / 3 = 20; 12.47 is the standard deviation 21.60 divided by the root of 3.
    EXPECT_EQ(stats.GetSerial(), "3_4_2_30.00_20_20.00_12.47_-1,234,567.00_-1234567_0.00_0.00");
    // The maximum doesn't fall below 0, even where every value in the table is negative.
    EXPECT_EQ(stats.GetValue(Stats::StatTypeRto, Stats::MathTypeMax), 0);
    EXPECT_EQ(stats.GetDistinct(Stats::StatTypeRtt, 20, 0), 2);
    // An unknown kind of calculation gives 0, whereas an unknown table raises an error.
    EXPECT_EQ(stats.GetValue(Stats::StatTypeRtt, 7), 0);
    EXPECT_THROW(stats.GetValue(9, 0), Engine::Error);
}

}  // namespace
}  // namespace Framework
