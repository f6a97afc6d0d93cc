#pragma once
// The main form XP_Form, the composition root: it owns the six timers, the menu, the screen
// ImageBa, BackBuffer, ImageCG, ScriptLines, the state records and one object per unit, hands
// each unit the parts it works on (the lower folders never see the form), and answers the menu.
// A front end makes one, calls FormCreate, forwards events through the handlers below, and
// mirrors the menu and the screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/AboutBox.h"
#include "dialogs/MesForm.h"
#include "gfx/Archive.h"
#include "gfx/ArchiveTables.h"
#include "gfx/CgPresentation.h"
#include "gfx/Compositing.h"
#include "gfx/Settings.h"
#include "gfx/SoundCues.h"
#include "gfx/Surfaces.h"
#include "match/Board.h"
#include "match/KomaClock.h"
#include "match/MatchDrawing.h"
#include "match/MatchFlow.h"
#include "match/MatchIntro.h"
#include "match/MatchVariables.h"
#include "match/PortraitAnim.h"
#include "platform/Bitmap.h"
#include "platform/Host.h"
#include "platform/MenuItem.h"
#include "platform/StringList.h"
#include "platform/Timer.h"
#include "scenario/Choice.h"
#include "scenario/Interpreter.h"
#include "scenario/PlayState.h"
#include "scenario/Script.h"
#include "shell/Backlog.h"
#include "shell/ErrorReports.h"
#include "shell/KeyInput.h"
#include "shell/PageTurner.h"
#include "shell/PointerInput.h"
#include "shell/Progress.h"
#include "shell/ScreenMachine.h"

namespace tess {

inline constexpr const char* ApplicationTitle = "Tesserine　体験版";
inline constexpr const char* FormCaption = "Tesserine   体験版";
inline constexpr const char* MissingFilesMessage = "ファイルが足りません\n";
inline constexpr const char* ForgetQuestion = "設定と記録（開いたCG、続きから）をすべて消去します。よろしいですか？";

enum class SharedObjectsMode : int32_t { Create = 0, Free = 1 };  // BackBuffer and ScriptLines

class TXP_Form {
 public:
  TXP_Form(Host& host, TimerService& timers);
  TXP_Form(const TXP_Form&) = delete;
  TXP_Form& operator=(const TXP_Form&) = delete;

  // The one door every event enters by: runs the handler to its end; an error it raises ends it
  // and is reported (once for each source, see ErrorReports), and the game goes on with the next
  // event. `source` names where the event came from: a timer, "ImageBa", a menu item, a handler.
  void Dispatch(std::string_view source, const std::function<void()>& handler);

  // Program entry, after the form: the two dialogs are made (their errors reported, not fatal).
  void CreateDialogs();

  void FormCreate();
  void FormClose();
  // Every text the game can draw: the script's lines (once it is read) and the screens' own (the
  // end notice, the gallery's captions). The front ends have Qt make their glyphs before the first tick.
  std::vector<std::string> TextsToDraw() const;
  void SharedObjects(SharedObjectsMode mode);

  // Menu handlers. Each receives the clicked item, as the shared handlers need its Tag.
  void Start_BtnClick(MenuItem&);
  void ReStart_BtnClick(MenuItem&);
  void ReSet_BtnClick(MenuItem&);
  void Exit_BtnClick(MenuItem&);
  // Opens the backlog over the story, or closes it.
  void Backlog_BtnClick(MenuItem&);
  void ON1Click(MenuItem& item);
  void CG_FClick(MenuItem& item);
  void OptionClick(MenuItem& item);
  // Forgets every setting and all progress, once the player has said yes.
  void Forget_BtnClick(MenuItem&);
  void Mes_BtnClick(MenuItem&);
  void About_BtnClick(MenuItem&);
  void Text_BtnClick(MenuItem&);
  void Game_Btn1Click(MenuItem& item);
  void Pass_BtnClick(MenuItem&);

  // Events from the front end, each through Dispatch.
  void MouseDown(MouseButton button, int x, int y);
  void MouseUp(MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void KeyDown(GameKey key);
  void KeyUp(GameKey key);
  void Wheel(int steps);
  void Click(MenuItem& item);

  Host& host;
  ErrorReports Errors;

  // Form properties a front end shows.
  std::string Caption;
  Rgb Colour = 0;
  int ClientWidth = 0, ClientHeight = 0;
  int Tag = 0;  // ArchiveMissing: 1 when "data\kelbo_t.red" was not there at start-up
  int ArchiveMissing() const { return Tag; }

  // Components.
  Timer Cha_Timer, CG_Timer, Ani_Timer, Text_Timer, Game_Timer, Koma_Timer;
  // The story's own turn of a page (PageTurner).
  Timer Page_Timer;
  // Koma_Timer's step, kept beside it for the match and the introduction.
  KomaClock Koma{Koma_Timer};
  MenuItem XP_MainMenu;
  MenuItem Game, Start_Btn, ReStart_Btn, ReSet_Btn, Backlog_Btn, N1, Exit_Btn;
  MenuItem Set_Btn, BGM_Btn, ON1, OFF1, CG_Btn, CG_H, CG_F, CG_O;
  MenuItem N2;
  std::vector<std::unique_ptr<MenuItem>> OptionItems;  // one check item for each of PlayerOptions
  MenuItem Forget_Btn;
  MenuItem Help_Btn, Mes_Btn, N3, About_Btn;
  MenuItem Text_Btn;
  MenuItem Test_Btn, Game_Btn1, Game_Btn4, Game_Btn3, Game_Btn2, Pass_Btn;

  Bitmap ImageBa;              // the visible screen, 800 x 600
  bool ImageBaVisible = true;
  Bitmap ImageCG;              // hidden: one whole CG while it is shown
  std::unique_ptr<Bitmap> BackBuffer;
  std::unique_ptr<StringList> ScriptLines;
  // The three as the drawing units reach them.
  const Surfaces Canvases{ImageBa, BackBuffer, ImageCG};

  // Called once at the end of every dispatched event, whether its handler finished or raised: the
  // front end's one place to ask for a repaint.
  std::function<void()> AfterEvent;

  TAboutBox AboutBox;
  TMes_Form Mes_Form;

  // The CG table in use: the shipped one; a test may put its own (the shipped one never scrolls).
  std::array<CgEntry, CgCount + 1> CgEntries = CgTable;

  // The CG speed setting, which paces CG_Timer; nothing for a value that is no speed.
  void SetCgSpeed(CgScrollSpeed speed);
  // The Settings menu shows Settings: the checks of the sound and the CG speed, and each setting
  // in its submenu's caption.
  void MirrorSettings();
  // Turns the player option of that name (see PlayerOptions) on or off; false for no such option.
  bool SetOption(std::string_view name, bool on);

  // State, per unit.
  tess::Settings Settings;
  ProgressRecord Progress;

  // Procedures, per unit.
  ScreenMachine Screens;
  PointerInput Input;
  KeyInput Keys;
  tess::Backlog Backlog;
  PageTurner Turner;
  Archive Files;
  Compositor Gfx;
  SoundCues Sound;
  Interpreter Story;
  // The story's position, as the interpreter keeps it.
  PlayState& Play = Story.Position();
  CgPresentation Cg;
  PortraitAnimation Anim;
  MatchFlow MatchPlay;
  // The match's state, as the match keeps it.
  MatchVariables& Match = MatchPlay.State;
  tess::Board& Board = MatchPlay.Board;
  MatchDrawing MatchDraw;
  tess::Script Script;
  tess::Choice Choices;
  tess::MatchIntro Intro;

  // Every menu item by component name, in creation order (for front ends and the sim).
  const std::vector<MenuItem*>& MenuItems() const { return menuItems_; }
  const std::vector<Timer*>& Timers() const { return timers_; }
  // What the unit that drives `timer` keeps for it: the transition's step (Cha_Timer), the CG
  // viewed from the gallery (CG_Timer, 1), the portrait's tick (Ani_Timer), the prompt's phase
  // (Text_Timer), the disc or introduction step (Koma_Timer); 0 for Game_Timer.
  int TimerStep(const Timer& timer) const;

 private:
  void BuildMenu();
  void LoadScript();
  void WireTimers();
  std::vector<MenuItem*> menuItems_;
  std::vector<Timer*> timers_;
  ButtonLook passLook_ = ButtonLook::Normal;  // the look the hidden pass item draws next
};

}  // namespace tess
