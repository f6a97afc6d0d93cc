/*
 * Plays one cue at a time from effects cached by path, which owner_ deletes along with the player.
 */
#include "desktop/SoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tess {

QSoundEffect& SoundPlayer::EffectFor(const std::string& path) {
  auto found = effects_.find(path);
  if (found != effects_.end()) return *found->second;
  auto* effect = new QSoundEffect(&owner_);
  effect->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
  effects_.emplace(path, effect);
  return *effect;
}

void SoundPlayer::Play(const std::string& path) {
  // The same cue asked for again starts over, since both calls then reach one effect.
  if (playing_) playing_->stop();
  playing_ = &EffectFor(path);
  playing_->play();
}

}  // namespace tess
