/*
 * Sends POST requests through one shared curl multi handle without blocking the caller. Post hands
 * back a response object at once, and each later Poll moves the transfers on and fills in the
 * responses of those that ended. Progress therefore depends on PollHttp being called repeatedly,
 * and a caller watches `done` to learn the outcome.
 */
#include "platform/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <vector>

namespace qm {

namespace {
// What curl points into during a transfer: the body, the header list and the error buffer must
// live until the easy handle is cleaned up.
struct Transfer {
  std::shared_ptr<HttpResponse> response;
  std::string body;
  std::string answer;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t Collect(char* data, size_t size, size_t n, void* user) {
  static_cast<Transfer*>(user)->answer.append(data, size * n);
  // Any other count would make curl abort the transfer.
  return size * n;
}

class Client {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~Client() {
    for (auto& [easy, t] : transfers_) {
      // A handle leaves the multi handle before its own cleanup, and its header list is freed
      // after that.
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t->headers);
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  std::shared_ptr<HttpResponse> Post(const std::string& url, const std::string& body, const std::string& header) {
    auto t = std::make_unique<Transfer>();
    t->response = std::make_shared<HttpResponse>();
    t->body = body;
    auto response = t->response;
    bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    const bool room = transfers_.size() < limits_.maxInFlight;
    CURL* easy = allowed && room ? curl_easy_init() : nullptr;
    // A refusal is never a null pointer: the response comes back already done, with the reason in
    // `error`.
    if (!easy) {
      response->done = true;
      response->error = !allowed ? "only http and https addresses are allowed"
                        : !room  ? "too many requests under way"
                                 : "cannot start a request";
      return response;
    }
    t->headers = curl_slist_append(nullptr, header.c_str());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; a 3xx answer is handed over as it is.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(limits_.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(limits_.transferSeconds));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying, hence the copy in the Transfer. The explicit size
    // lets the body hold zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_multi_add_handle(multi_, easy);
    // Moving the unique_ptr leaves the Transfer at its address, so the pointers given to curl stay
    // valid.
    transfers_[easy] = std::move(t);
    Poll();  // starts the connection without waiting
    return response;
  }

  void Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* easy = m->easy_handle;
      auto it = transfers_.find(easy);
      if (it == transfers_.end()) continue;
      Transfer& t = *it->second;
      long code = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
      t.response->status = code;
      t.response->body = std::move(t.answer);
      // On failure the status may be 0 and the body partial. curl's general text stands in when
      // the buffer is empty.
      if (m->data.result != CURLE_OK)
        t.response->error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(m->data.result);
      t.response->done = true;
      // Removing the handle invalidates `m`, so its result is read before this; `t` lives in the
      // map, so the erase comes last.
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t.headers);
      transfers_.erase(it);
    }
  }

  size_t pending() const { return transfers_.size(); }
  Http::Limits limits_;

 private:
  // At least 1 ms, because curl takes 0 as its default or as no limit: 0.0004 s would otherwise be
  // cut to 0.
  static long Millis(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

Client& TheClient() {
  static Client c;
  return c;
}
// Lets pending and PollHttp return without creating the client, and so curl's global state, before
// the first request.
bool started = false;
}  // namespace

std::shared_ptr<HttpResponse> Http::Post(const std::string& url, const std::string& body, const std::string& header) {
  started = true;
  return TheClient().Post(url, body, header);
}

size_t Http::pending() { return started ? TheClient().pending() : 0; }

void Http::SetLimits(const Limits& limits) { TheClient().limits_ = limits; }

const Http::Limits& Http::limits() { return TheClient().limits_; }

namespace detail {
void PollHttp() {
  if (started) TheClient().Poll();
}
}  // namespace detail

}  // namespace qm
