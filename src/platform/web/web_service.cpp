/*
 * Fetches web jobs on a thread of its own. Submit queues a job under the mutex and wakes the
 * session; Run takes the queue over, starts each job and lets the session advance, until it is
 * asked to stop. The callbacks that Start hands over hold the job by shared pointer, so it
 * outlives a WebRequest that has been dropped.
 */
#include "platform/web/web_service.h"

#include <algorithm>

#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"
#include "platform/runtime/reservation.h"

namespace Engine {

// The thread is the last member, so the session, mutex and queue it uses exist before it starts.
WebService::WebService() : thread_([this](const std::stop_token& stop) { Guard([&] { Run(stop); }); }) {}

void WebService::Shutdown() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void WebService::Submit(std::shared_ptr<WebJob> job) {
    const std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
    // Wakes after the push, so the round that follows finds the job. A wake that comes before the
    // poll is not lost: curl lets the next poll return at once.
    session_.Wake();
}

void WebService::Run(const std::stop_token& stop) {
    // Without it, a stop request would go unnoticed while an idle session waits.
    const std::stop_callback wakeOnStop(stop, [this] { session_.Wake(); });
    while (!stop.stop_requested()) {
        std::vector<std::shared_ptr<WebJob>> jobs;
        {
            const std::lock_guard lock(mutex_);
            // Swapped out, so the lock is not held while requests start.
            jobs.swap(submitted_);
        }
        for (const auto& job : jobs) Start(job);
        session_.Advance();
    }
}

void WebService::Start(const std::shared_ptr<WebJob>& job) {
    // Shared by the two callbacks and 0 until the head arrives.
    const auto expectedLength = std::make_shared<std::int64_t>();
    // The exchange has refused a declared length past the body's bound; one within it may still be a lie, so only
    // a little is set aside for it.
    HttpReceiver receiver{
        .onHead =
            [job, expectedLength](const HttpResponseHead& head) {
                job->status = head.status;
                *expectedLength = head.contentLength;
                if (head.contentLength > 0)
                    job->body.reserve(ReservationFor(static_cast<std::uint64_t>(head.contentLength)));
            },
        .onBody =
            [job, expectedLength](std::string_view piece) {
                job->body += piece;
                // Without a declared length there is nothing to divide by, and progress stays 0.
                // With one, 250 of 1000 bytes give 0.25.
                if (*expectedLength <= 0) return;
                job->progress = static_cast<float>(job->body.size()) / static_cast<float>(*expectedLength);
            },
    };
    const auto complete = [job](const std::exception_ptr& error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            const auto* httpError = dynamic_cast<const HttpError*>(&failure);
            if (httpError && httpError->Status() != 0) job->status = httpError->Status();
            job->error = failure.what();
            // Drops what had arrived, so a failed request shows no partial response.
            job->body = std::string();
        }
        // Must be the last write: it hands body and error over to the main thread, which reads
        // them without a lock.
        job->done = true;
    };
    session_.Start(std::move(job->request), std::move(receiver), job->abort.get_token(), complete);
}

}  // namespace Engine
