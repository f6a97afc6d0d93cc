/*
 * Builds the whole game folder in memory from the assets, then writes it out. The inputs are
 * checked first; then the archive's slots are made in two passes, independent pictures before
 * those composed from other pictures' stored bytes, and the script is packed in at the end.
 * Sounds, the rules file and the icon join the archive in one map from relative path to bytes.
 * SlotMaker carries the state between slots: a cache of rendered art and the encoded pictures that
 * later ones are built on.
 */
#include "GameFolderBuild.h"

#include <map>
#include <set>

#include "AnimationFrames.h"
#include "ArchiveAssembly.h"
#include "ArtRenderer.h"
#include "Flatten.h"
#include "PackError.h"
#include "PackTable.h"
#include "PictureEncoding.h"
#include "ScriptPacking.h"
#include "SoundSynth.h"
#include "SpriteSheets.h"
#include "dialogs/MesForm.h"
#include "gfx/ArchiveTables.h"
#include "gfx/SoundCues.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Bmp.h"
#include "platform/BmpWriter.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"

namespace tess {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ScriptFile = "script.txt";

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& path) { return FileStream(path.string()).ReadToEnd(); }
std::string ReadText(const fs::path& path) {
  const Bytes bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Keeps only the base name of the cue's file, so a cue at a/b.wav is described by sounds/b.txt.
// Two cues with the same base name would share one recipe.
fs::path RecipeOf(Cue cue) { return fs::path("sounds") / fs::path(HostPath(CueFile(cue))).stem().concat(".txt"); }

// Every input the pack needs, relative to the assets folder.
std::set<fs::path> Inputs() {
  // A set, because several rows can name the same art, as a face and its mask do, and a missing
  // file should be listed once.
  std::set<fs::path> inputs{fs::path("art") / IconFile, ScriptFile, RulesFile};
  for (const PackRow& row : PackTable)
    if (!row.File.empty()) inputs.insert(fs::path("art") / row.File);
  for (Cue cue : AllCues) inputs.insert(RecipeOf(cue));
  return inputs;
}

// Names every missing input at once, so that one run says all that is still to be made.
void RequireInputs(const fs::path& assets) {
  std::string missing;
  for (const fs::path& input : Inputs())
    if (!fs::exists(assets / input)) missing += "\n  " + input.string();
  if (!missing.empty()) throw PackError("These assets are missing from " + assets.string() + ":" + missing);
}

// Makes the stored bytes of every slot. Pictures that depend on others (sprite sheets on their
// backdrop, animation frames on the match background) are made after them from their stored
// bytes, exactly as the game will decode them.
class SlotMaker {
 public:
  SlotMaker(const fs::path& assets, std::vector<std::string>& warnings) : art_(assets / "art"), warnings_(warnings) {}

  // Encodes one slot according to its recipe. The sprite sheet and frame recipes read other
  // pictures through Stored, so those pictures must already have gone through Keep.
  Bytes Make(const PackRow& row) {
    switch (row.How) {
      case Recipe::Opaque:
        return EncodeToFit(FlattenOver(Art(row.File, row.Width, row.Height), White), SlotSize(row), SlotName(row));
      case Recipe::SpriteSheet: {
        // Always 24 bits: the see-through colour must come back exactly.
        const SheetRecipe& sheet = SpriteSheetRecipe(row.Number);
        return EncodeBmp24(KeySpriteSheet(Art(row.File, row.Width, row.Height), sheet,
                                          Stored(sheet.BackdropImageId).Image, SlotName(row), warnings_));
      }
      case Recipe::MaskedPicture: return MaskedPicture(row.File, row.Width, row.Height);
      case Recipe::CoverageMask: return Mask(row.File, row.Width, row.Height);
      case Recipe::WipeMask: return EncodeBmp24(WipeMaskImage());
      case Recipe::PortraitFrame: return EncodeBmp24(Frame(FrameScene::MatchPortrait, row.File, row));
      case Recipe::FaceFrame: return EncodeBmp24(Frame(FrameScene::IntroFace, row.File, row));
    }
    throw PackError(SlotName(row) + " has no recipe");
  }

  // CGs are left out because their numbers overlap the picture ids: keeping CG 1 would replace
  // picture 1 in the map.
  void Keep(const PackRow& row, const Bytes& bytes) {
    if (row.Kind == SlotKind::Image) stored_[row.Number] = bytes;
  }

  // Face 4 is on screen while face 1's mouth is animated over it, so both must agree there.
  void CheckMouthRegion(const PackRow& talkingFrame) {
    const PackRow& face = ImageRow(MatchStartFaceId);
    // Both faces are composed over the same board and cut at the same size, so a differing pixel
    // can only come from the two SVGs.
    const Bitmap expected = Frame(FrameScene::IntroFace, ImageRow(TalkingFaceId).File, talkingFrame);
    const Bitmap actual = Frame(FrameScene::IntroFace, face.File, talkingFrame);
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
      for (int x = 0; x < expected.Width(); ++x) differing += expected.Pixel(x, y) != actual.Pixel(x, y);
    if (differing == 0) return;
    const Rect r = FrameRect(FrameScene::IntroFace, talkingFrame.Width, talkingFrame.Height);
    warnings_.push_back(SlotName(face) + " differs from face 1 in " + std::to_string(differing) +
                        " pixels of the mouth region (" + std::to_string(r.Left) + "," + std::to_string(r.Top) +
                        ")-(" + std::to_string(r.Right) + "," + std::to_string(r.Bottom) +
                        "); the introduction animates face 1's mouth over face 4, so draw them alike there");
  }

 private:
  // Renders each file once and keeps the result under its name, so a picture, its mask and its
  // animation frames share one render. The size test also covers cached art: asking for a file
  // again at another size throws. The returned reference stays valid as more art is added, since a
  // std::map does not move its elements.
  const ArtImage& Art(std::string_view file, int width, int height) {
    auto [it, added] = renders_.try_emplace(std::string(file));
    if (added) it->second = RenderSvg((art_ / file).string(), width, height);
    if (it->second.Width != width || it->second.Height != height)
      throw PackError("art/" + std::string(file) + " is used at two sizes");
    return it->second;
  }

  // Stores the art's own colours without coverage; Mask holds the coverage and must be given the
  // same file and size for the two to line up.
  Bytes MaskedPicture(std::string_view file, int width, int height) {
    return EncodeBmp24(Unpremultiplied(Art(file, width, height), White));
  }
  Bytes Mask(std::string_view file, int width, int height) {
    return EncodeCoverageMask(width, height, Coverage(Art(file, width, height)));
  }

  // Decodes afresh on each call. The throw catches an ordering mistake, where a dependent picture
  // is made before the one it needs.
  Picture Stored(int imageId) const {
    const auto it = stored_.find(imageId);
    if (it == stored_.end()) throw PackError("picture " + std::to_string(imageId) + " is needed before it is made");
    return DecodeBmp(it->second);
  }

  // The frame `frameRow` cut from the screen with `file`'s art drawn where the scene's still goes.
  Bitmap Frame(FrameScene scene, std::string_view file, const PackRow& frameRow) {
    // The art is rendered at the still's size, not the frame row's, which is only the size of the
    // cut: a portrait frame is 84x37, but its art is drawn at 270x480. This also keeps to the
    // single size Art allows for each file.
    const PackRow& still = ImageRow(scene == FrameScene::MatchPortrait ? PortraitStillId : TalkingFaceId);
    const Picture picture = DecodeBmp(MaskedPicture(file, still.Width, still.Height));
    // The mask is wanted as its stored index bytes, since those are the blend weights.
    const Picture mask = DecodeBmp(Mask(file, still.Width, still.Height), PictureParts::StoredRows);
    return ComposeFrame(scene, Stored(PictureId::MatchBoard), picture, mask, frameRow.Width, frameRow.Height);
  }

  fs::path art_;
  // Refers to the caller's list, which must outlive this object.
  std::vector<std::string>& warnings_;
  std::map<std::string, ArtImage, std::less<>> renders_;
  std::map<int, Bytes> stored_;
};

// Names the recipes whose slots read other pictures through Stored. A new recipe that does so has
// to be added here, or it runs in the first pass, where its source may not have been made yet.
bool DependsOnOthers(Recipe how) {
  return how == Recipe::SpriteSheet || how == Recipe::PortraitFrame || how == Recipe::FaceFrame;
}

Bytes PackArchive(const fs::path& assets, std::vector<std::string>& warnings) {
  SlotMaker maker(assets, warnings);
  ArchiveAssembly archive;
  // The first pass makes the independent rows and the second the dependent ones, so a backdrop is
  // ready wherever its row stands in the table. Place therefore receives rows out of table order.
  // A dependent row that needed another dependent one would still rely on their order in the
  // table.
  for (bool dependent : {false, true})
    for (const PackRow& row : PackTable) {
      if (DependsOnOthers(row.How) != dependent) continue;
      const Bytes bytes = maker.Make(row);
      archive.Place(row, bytes);
      maker.Keep(row, bytes);
      // True only for the frame cut from face 1's still, not for the one cut from the talking art,
      // so the comparison runs once for each pack.
      if (row.How == Recipe::FaceFrame && row.File == ImageRow(TalkingFaceId).File) maker.CheckMouthRegion(row);
    }
  return std::move(archive).Finish(PackScript(ReadText(assets / ScriptFile), warnings));
}

}  // namespace

void BuildGameFolder(const fs::path& assets, const fs::path& game, std::vector<std::string>& warnings) {
  RequireInputs(assets);
  std::map<fs::path, Bytes> outputs;
  outputs[HostPath(ArchiveFile)] = PackArchive(assets, warnings);
  for (Cue cue : AllCues) {
    const fs::path recipeFile = RecipeOf(cue);
    const SoundRecipe recipe = ParseSoundRecipe(ReadText(assets / recipeFile), recipeFile.string());
    outputs[HostPath(CueFile(cue))] = EncodeWav(SynthesiseSound(recipe), SampleRate);
  }
  outputs[RulesFile] = ReadBytes(assets / RulesFile);
  // RenderSvg rather than the scaled variant, so an icon not drawn for 256x256 stops the pack.
  outputs["icon.png"] = EncodePng(RenderSvg((assets / "art" / IconFile).string(), IconSize, IconSize));

  for (const auto& [file, bytes] : outputs) {
    // Output names may contain folders that do not exist yet in a new game folder.
    fs::create_directories((game / file).parent_path());
    WriteFileReplacing((game / file).string(), bytes);
  }
}

}  // namespace tess
