#include "platform/services.h"

#include <cassert>

namespace facets {
namespace {
Services* current = nullptr;
}

Services& services() {
  assert(current && "services() used before setServices()");
  return *current;
}
void setServices(Services* s) { current = s; }

void HttpCall::finish(QString error, QByteArray body, int status, QMap<QByteArray, QByteArray> headers) {
  error_ = std::move(error);
  body_ = std::move(body);
  status_ = status;
  headers_.clear();
  for (auto it = headers.cbegin(); it != headers.cend(); ++it) headers_.insert(it.key().toLower(), it.value());
  done_ = true;
}

void Picker::pick(std::function<void(std::optional<PickedPicture>)> done) {
  if (!scripted_.empty()) {
    PickedPicture p = std::move(scripted_.front());
    scripted_.pop_front();
    done(std::move(p));
    return;
  }
  pickFromDevice(std::move(done));
}

std::optional<QString> Microphone::takeScripted() {
  if (scripted_.empty()) return std::nullopt;
  QString p = std::move(scripted_.front());
  scripted_.pop_front();
  return p;
}

}  // namespace facets
