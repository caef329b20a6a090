// The board's pictures of the student's own: made away from the main thread
// when their items come near the page on screen (that page first), shared
// by both views, and let go when they are far from it, so that a board of
// 98 holds only a few pages of them.
#include <algorithm>
#include <mutex>
#include <set>

#include "core/data_files.h"
#include "core/pictures.h"
#include "core/pure/vocabulary_board.h"
#include "platform/background.h"
#include "platform/log.h"
#include "platform/picture_store.h"
#include "vocabulary/classroomObjects.h"
#include "vocabulary/json_fields.h"

namespace facets {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// What the board wants made, in order, and what the threads have made. A
// thread takes the most wanted picture nobody is making, makes it, and
// goes on until nothing is left: no thread waits for a frame, and a page
// turned to comes before the pages around it.
struct classroomObjs::PictureMakers {
  std::mutex mutex;
  std::vector<std::pair<std::string, QString>> wanted;  // file and path, most wanted first
  std::set<std::string> taken;                          // being made, or made and not collected
  std::vector<std::pair<std::string, Sprite>> made;
  int threads = 0;

  static void work(const std::shared_ptr<PictureMakers>& makers) {
    for (;;) {
      std::pair<std::string, QString> next;
      {
        std::lock_guard lock(makers->mutex);
        const auto it = std::find_if(makers->wanted.begin(), makers->wanted.end(),
                                     [&](const auto& w) { return !makers->taken.count(w.first); });
        if (it == makers->wanted.end()) {
          --makers->threads;
          return;
        }
        next = *it;
        makers->taken.insert(next.first);
      }
      Sprite sprite;
      sprite.image = LoadNewSprite(next.second, &sprite.why);
      std::lock_guard lock(makers->mutex);
      makers->made.emplace_back(next.first, std::move(sprite));
    }
  }
};

void classroomObjs::showOwnPicture(const std::string& file, Node target, int position) {
  if (position >= int(ownAt_.size())) ownAt_.resize(std::size_t(position) + 1);
  ownAt_[std::size_t(position)] = file;
  OwnPicture& picture = pictures_[file];
  picture.targets.push_back(target);
  if (!data_files::pathOf(file) && !picture.failed) {
    log::write(QStringLiteral("<facets>picture unavailable: \"%1\" is not a file name of the data folder").arg(q(file)));
    picture.failed = true;
  }
  if (picture.failed) target.setProperty("unavailable", true);
  else if (!picture.address.isEmpty()) target.setImage(picture.address);
}

std::vector<int> classroomObjs::wantedPositions() const {
  const bool grid = !ScrollView1.shown();
  const Node view = grid ? ScrollView2 : ScrollView1;
  return board::picturesWanted(grid, view.property("page").toInt(), grid ? qtd_itens : qtd_fotos);
}

void classroomObjs::wantPictures() {
  if (pictures_.empty()) return;
  collectPictures();
  std::vector<const std::string*> near;
  for (const int n : wantedPositions())
    if (n < int(ownAt_.size()) && !ownAt_[std::size_t(n)].empty()) near.push_back(&ownAt_[std::size_t(n)]);
  // A lambda cannot capture a structured binding before clang 16 (the NDK's
  // clang among them).
  for (auto& entry : pictures_) {
    const std::string& file = entry.first;
    if (std::none_of(near.begin(), near.end(), [&](const std::string* w) { return *w == file; })) letGo(entry.second);
  }

  std::vector<std::pair<std::string, QString>> wanted;
  for (const std::string* file : near) {
    OwnPicture& picture = pictures_.at(*file);
    if (picture.failed || !picture.address.isEmpty()) continue;
    if (std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == *file; })) continue;
    wanted.emplace_back(*file, *data_files::pathOf(*file));
  }
  askMakers(std::move(wanted));
}

void classroomObjs::askMakers(std::vector<std::pair<std::string, QString>> wanted) {
  if (!makers_) makers_ = std::make_shared<PictureMakers>();
  // A page is four pictures: more threads than that add memory, not speed.
  const int most = std::min(background::maxThreads(), 4);
  int start = 0;
  {
    std::lock_guard lock(makers_->mutex);
    makers_->wanted = std::move(wanted);
    const int free = int(makers_->wanted.size()) - int(makers_->taken.size());
    start = std::clamp(std::min(free, most - makers_->threads), 0, most);
    makers_->threads += start;
  }
  for (int k = 0; k < start; ++k) background::postBehindFrames([makers = makers_] { PictureMakers::work(makers); });
}

void classroomObjs::makeFirstPictures(int page) {
  std::vector<std::pair<std::string, QString>> wanted;
  for (const int n : board::picturesWanted(true, page, int(GlobalArr.size()), 0)) {
    const nlohmann::json& entry = GlobalArr[std::size_t(n - 1)];
    if (json_fields::string(entry, "tipo") == "0") continue;
    const std::string file = json_fields::string(entry, "imagem");
    if (const std::optional<QString> path = data_files::pathOf(file)) wanted.emplace_back(file, *path);
  }
  if (!wanted.empty()) askMakers(std::move(wanted));
}

void classroomObjs::collectPictures() {
  if (!makers_) return;
  std::vector<std::pair<std::string, Sprite>> made;
  {
    std::lock_guard lock(makers_->mutex);
    made.swap(makers_->made);
    for (const auto& [file, sprite] : made) makers_->taken.erase(file);
  }
  for (auto& [file, sprite] : made) {
    const auto it = pictures_.find(file);
    if (it == pictures_.end()) continue;  // of an earlier build
    OwnPicture& picture = it->second;
    if (!sprite.image) {
      log::write(QStringLiteral("<facets>picture unavailable: %1 (%2)").arg(q(file), sprite.why));
      picture.failed = true;
      for (Node& target : picture.targets) target.setProperty("unavailable", true);
      continue;
    }
    if (!picture.address.isEmpty()) continue;
    picture.address = picture_store::put(*sprite.image);
    for (Node& target : picture.targets) target.setImage(picture.address);
  }
}

void classroomObjs::letGo(OwnPicture& picture) {
  if (picture.address.isEmpty()) return;
  for (Node& target : picture.targets) target.setImage(QUrl());
  picture_store::drop(picture.address);
  picture.address = QUrl();
}

std::optional<Picture> classroomObjs::LoadTexture(const QString& FilePath) { return pictures::load(FilePath); }

std::optional<QImage> classroomObjs::LoadNewSprite(const QString& FilePath, QString* why) {
  return pictures::loadSquare(FilePath, kShownSize, why);
}

namespace {

// Wanted pictures (`positions` of the board) not made yet.
template <class Pictures>
int pending(const std::vector<int>& positions, const std::vector<std::string>& ownAt, const Pictures& pictures) {
  int n = 0;
  for (const int p : positions) {
    if (p >= int(ownAt.size()) || ownAt[std::size_t(p)].empty()) continue;
    const auto& picture = pictures.at(ownAt[std::size_t(p)]);
    if (!picture.failed && picture.address.isEmpty()) ++n;
  }
  return n;
}

}  // namespace

int classroomObjs::picturesPending() const { return pending(wantedPositions(), ownAt_, pictures_); }

int classroomObjs::picturesPendingOnScreen() const {
  const bool grid = !ScrollView1.shown();
  const int page = (grid ? ScrollView2 : ScrollView1).property("page").toInt();
  return pending(board::picturesWanted(grid, page, grid ? qtd_itens : qtd_fotos, 0), ownAt_, pictures_);
}

int classroomObjs::picturesHeld() const {
  int n = 0;
  for (const auto& [file, picture] : pictures_) n += !picture.address.isEmpty();
  return n;
}

void classroomObjs::dropPictures() {
  for (auto& [file, picture] : pictures_) picture_store::drop(picture.address);
  pictures_.clear();
  ownAt_.clear();
  if (makers_) {
    // The threads finish the picture in hand and stop; what they make is
    // not collected.
    std::lock_guard lock(makers_->mutex);
    makers_->wanted.clear();
  }
  makers_.reset();
}

}  // namespace facets
