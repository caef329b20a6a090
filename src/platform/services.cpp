/*
 * Holds the one bound context and the device-independent half of the call, picker and microphone
 * classes. Scripted answers are taken first, oldest first, and the virtual device hooks run only
 * when none is left. A clip goes from start() through an optional end() to stop(), which gives it
 * its fixed length.
 */
#include "platform/services.h"

#include <algorithm>
#include <cassert>

#include "platform/log.h"
#include "platform/wav_input.h"

namespace facets {
namespace {
Services* current = nullptr;
}

Services& services() {
  assert(current && "services() used with no services bound");
  return *current;
}

// Bindings nest like a stack: each one puts back the pointer it replaced, so they must be
// destroyed in reverse order of creation.
ServicesBinding::ServicesBinding(Services& context) : previous_(std::exchange(current, &context)) {}
ServicesBinding::~ServicesBinding() { current = previous_; }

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

void Microphone::requestAccess(std::function<void(bool granted)> done) {
  if (!scriptedAccess_.empty()) {
    const bool granted = scriptedAccess_.front();
    scriptedAccess_.pop_front();
    done(granted);
    return;
  }
  if (granted_) {
    done(true);
    return;
  }
  // Only a grant is remembered; after a refusal the next request asks again. The callback holds
  // `this`, so the microphone must outlive a late answer.
  askDevice([this, done = std::move(done)](bool granted) {
    if (granted) granted_ = true;
    done(granted);
  });
}

void Microphone::start(int seconds, int sampleRate) {
  // A clip still running is closed and its samples are dropped.
  if (started_) stop();
  started_ = true;
  ended_ = false;
  seconds_ = std::max(0, seconds);
  sampleRate_ = std::max(1, sampleRate);
  captured_.clear();
  input_ = takeScripted();
  fromDevice_ = !input_ && startDevice(sampleRate_, std::size_t(seconds_) * std::size_t(sampleRate_));
  if (!input_ && !fromDevice_) log::write(QStringLiteral("<facets>no microphone: the recording is silent"));
}

void Microphone::end() {
  if (!started_ || ended_) return;
  ended_ = true;
  // fromDevice_ stays set so that stop() still takes captured_ as the device's samples.
  if (fromDevice_) captured_ = stopDevice();
}

Recording Microphone::stop() {
  Recording clip;
  if (!started_) return clip;
  end();
  started_ = false;
  clip.sampleRate = sampleRate_;
  std::vector<float> recorded;
  if (input_) {
    QString why;
    if (std::optional<Recording> file = readWavFile(*input_, &why)) {
      recorded = oneChannelAt(*file, sampleRate_);
      clip.heard = true;
    } else {
      log::write(QStringLiteral("<facets>recording input %1 unreadable: %2").arg(*input_, why));
    }
  } else if (fromDevice_) {
    recorded = std::move(captured_);
    clip.heard = true;
  }
  input_.reset();
  fromDevice_ = false;
  captured_.clear();
  // Cuts or pads with silence: 2 seconds at 8000 make 16000 samples, so 12000 captured ones gain
  // 4000 zeros.
  recorded.resize(std::size_t(seconds_) * std::size_t(sampleRate_), 0.0f);
  clip.samples = std::move(recorded);
  return clip;
}

std::optional<QString> Microphone::takeScripted() {
  if (scripted_.empty()) return std::nullopt;
  QString p = std::move(scripted_.front());
  scripted_.pop_front();
  return p;
}

}  // namespace facets
