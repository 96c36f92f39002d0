// Asynchronous HTTP POST requests (libcurl). Requests run while the frames run; their
// results are filled in on the main thread, once per frame, so game code waits for them
// in a routine (the lambda named first, see Routine.h):
//   auto done = [r] { return r->done; };
//   co_await qm::WaitUntil(done);
#pragma once

#include <memory>
#include <string>

namespace qm {

struct HttpResponse {
  bool done = false;
  long status = 0;     // HTTP status; 0 when the request failed before an answer
  std::string body;    // the buffered answer
  std::string error;   // why the request failed, when it did
};

struct Http {
  // What every request may take: a server that never answers ends it with an error.
  struct Limits {
    double connectSeconds = 10;   // to make the connection
    double transferSeconds = 30;  // for the whole request, connection included
    size_t maxInFlight = 16;      // requests under way at once; one more fails at once
  };

  // POST `body` to `url` (http or https only; TLS certificates are verified; redirects are
  // not followed) with one request header such as "Content-Type: application/json".
  static std::shared_ptr<HttpResponse> Post(const std::string& url, const std::string& body,
                                            const std::string& header);
  static size_t pending();
  // For the requests made from now on.
  static void SetLimits(const Limits& limits);
  static const Limits& limits();
};

namespace detail {
// Moves finished transfers to their responses; called by the frame loop.
void PollHttp();
}  // namespace detail

}  // namespace qm
