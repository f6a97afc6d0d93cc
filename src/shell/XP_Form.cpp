/*
 * Builds the game's parts, joins them to one another, and passes the events of the menu, the
 * timers, the pointer and the keyboard on to them. These events run through Dispatch, which
 * reports an exception and then calls AfterEvent, so one failed handler does not end the game.
 * FormCreate follows construction and makes BackBuffer and ScriptLines, unless the archive is
 * missing; FormClose stops the timers and frees both. Many commands do nothing while Cha_Timer
 * runs, so they cannot cut into a screen transition. Changes to the settings end in
 * MirrorSettings, which brings the menu's check marks and captions into line.
 */
#include "shell/XP_Form.h"

#include <exception>

#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Paths.h"
#include "shell/PlayerOptions.h"
#include "shell/screens/Screens.h"

namespace tess {

// Members are built in the order the class declares them, whatever the order of this list. Many
// are handed their siblings, and some refer to each other, as Story and Cg do through Screens. A
// part's constructor may therefore keep such a reference but must not use an object that has not
// been built yet.
TXP_Form::TXP_Form(Host& h, TimerService& timers)
    : host(h),
      Errors(h),
      Cha_Timer(timers, "Cha_Timer", 500),
      CG_Timer(timers, "CG_Timer", 40),
      Ani_Timer(timers, "Ani_Timer", 200),
      Text_Timer(timers, "Text_Timer", 400),
      Game_Timer(timers, "Game_Timer", 500),
      Koma_Timer(timers, "Koma_Timer", 50),
      Page_Timer(timers, "Page_Timer", PageTurner::SkipPause),
      XP_MainMenu("XP_MainMenu", ""),
      Game("Game", "GAME"),
      Start_Btn("Start_Btn", "はじめる"),
      ReStart_Btn("ReStart_Btn", "続きから"),
      ReSet_Btn("ReSet_Btn", "戻る"),
      Backlog_Btn("Backlog_Btn", "バックログ"),
      N1("N1", "-"),
      Exit_Btn("Exit_Btn", "おわる"),
      Set_Btn("Set_Btn", "設定"),
      BGM_Btn("BGM_Btn", "効果音 ON"),
      ON1("ON1", "ON", 1),
      OFF1("OFF1", "OFF", 2),
      CG_Btn("CG_Btn", "CG 普通"),
      CG_H("CG_H", "早", 1),
      CG_F("CG_F", "普通", 2),
      CG_O("CG_O", "遅", 3),
      N2("N2", "-"),
      Forget_Btn("Forget_Btn", "設定と記録を消去"),
      Help_Btn("Help_Btn", "ヘルプ"),
      Mes_Btn("Mes_Btn", "遊び方"),
      N3("N3", "-"),
      About_Btn("About_Btn", "バージョン情報"),
      Text_Btn("Text_Btn", "テキスト読込"),
      Test_Btn("Test_Btn", "テスト用"),
      Game_Btn1("Game_Btn1", "勝", 1),
      Game_Btn4("Game_Btn4", "勝2", 4),
      Game_Btn3("Game_Btn3", "引分", 2),
      Game_Btn2("Game_Btn2", "負", 3),
      Pass_Btn("Pass_Btn", "パス", 0),
      Screens(*this),
      Input(*this),
      Keys(*this),
      Backlog(*this),
      Turner(*this),
      Files(h, Canvases),
      Gfx(h, Canvases, Files),
      Sound(h, Settings),
      Story(Script, ScriptLines, Files, Gfx, Canvases, Text_Timer, Cg, Screens),
      Cg(h, Canvases, Files, CG_Timer, CgEntries, Play.CurrentCg, Screens),
      Anim(Ani_Timer, Files, Play),
      MatchPlay(Play, h, MatchDraw, Sound, Anim, Game_Timer, Koma, Ani_Timer, Screens, Settings),
      MatchDraw(Match, Play, Files, Gfx, Sound, Canvases),
      Script(ScriptLines, Play, Match.MatchResult, CgEntries),
      Choices(Play, Gfx, Sound, Text_Timer, Story),
      Intro(Match, Play, MatchPlay, MatchDraw, Gfx, Sound, Anim, Story, Script, ScriptLines, Koma, Screens) {
  // FormClose stops exactly the timers in this list, so a new timer has to be added here or it
  // could tick after the shared objects are gone.
  timers_ = {&Cha_Timer, &CG_Timer, &Ani_Timer, &Text_Timer, &Game_Timer, &Koma_Timer, &Page_Timer};
  BuildMenu();
  WireTimers();
}

void TXP_Form::BuildMenu() {
  using Handler = void (TXP_Form::*)(MenuItem&);
  // Every command but the backlog's own closes the backlog first, so the command meets the
  // screen and the timers as the story left them.
  auto item = [this](MenuItem& parent, MenuItem& child, Handler handler = nullptr) {
    parent.Add(child);
    menuItems_.push_back(&child);
    // Submenu heads and separators come without a handler and keep an empty OnClick, which Click
    // checks for.
    if (!handler) return;
    child.OnClick = [this, handler](MenuItem& clicked) {
      // Backlog_BtnClick toggles on IsOpen. If the backlog were closed first, that command would
      // find it closed and open it again.
      if (handler != &TXP_Form::Backlog_BtnClick) Backlog.Close();
      (this->*handler)(clicked);
    };
  };
  item(XP_MainMenu, Game);
  item(Game, Start_Btn, &TXP_Form::Start_BtnClick);
  item(Game, ReStart_Btn, &TXP_Form::ReStart_BtnClick);
  item(Game, ReSet_Btn, &TXP_Form::ReSet_BtnClick);
  item(Game, Backlog_Btn, &TXP_Form::Backlog_BtnClick);
  item(Game, N1);
  item(Game, Exit_Btn, &TXP_Form::Exit_BtnClick);
  item(XP_MainMenu, Set_Btn);
  item(Set_Btn, BGM_Btn);
  item(BGM_Btn, ON1, &TXP_Form::ON1Click);
  item(BGM_Btn, OFF1, &TXP_Form::ON1Click);
  item(Set_Btn, CG_Btn);
  item(CG_Btn, CG_H, &TXP_Form::CG_FClick);
  item(CG_Btn, CG_F, &TXP_Form::CG_FClick);
  item(CG_Btn, CG_O, &TXP_Form::CG_FClick);
  item(Set_Btn, N2);
  for (const PlayerOption& option : PlayerOptions) {
    // The items live behind unique_ptr, so the addresses held in menuItems_ stay valid while
    // OptionItems grows. They are added in the order of PlayerOptions, and MirrorSettings pairs
    // the two by index.
    OptionItems.push_back(std::make_unique<MenuItem>(std::string(option.ItemName), std::string(option.Caption)));
    item(Set_Btn, *OptionItems.back(), &TXP_Form::OptionClick);
  }
  item(Set_Btn, Forget_Btn, &TXP_Form::Forget_BtnClick);
  item(XP_MainMenu, Help_Btn);
  item(Help_Btn, Mes_Btn, &TXP_Form::Mes_BtnClick);
  item(Help_Btn, N3);
  item(Help_Btn, About_Btn, &TXP_Form::About_BtnClick);
  item(XP_MainMenu, Text_Btn, &TXP_Form::Text_BtnClick);
  item(XP_MainMenu, Test_Btn);
  item(Test_Btn, Game_Btn1, &TXP_Form::Game_Btn1Click);
  item(Test_Btn, Game_Btn4, &TXP_Form::Game_Btn1Click);
  item(Test_Btn, Game_Btn3, &TXP_Form::Game_Btn1Click);
  item(Test_Btn, Game_Btn2, &TXP_Form::Game_Btn1Click);
  item(Test_Btn, Pass_Btn, &TXP_Form::Pass_BtnClick);
  // This has to come last, as MirrorSettings reads one entry of OptionItems for each player
  // option.
  MirrorSettings();
}

void TXP_Form::WireTimers() {
  // The timer's name goes along as the source, so an error in a tick is reported under the timer
  // that caused it.
  auto wire = [this](Timer& timer, auto handler) {
    timer.OnTimer = [this, &timer, handler] { Dispatch(timer.Name(), handler); };
  };
  wire(Cha_Timer, [this] { Screens.Cha_TimerTimer(); });
  wire(CG_Timer, [this] { Cg.CG_TimerTimer(); });
  wire(Ani_Timer, [this] { Anim.Ani_TimerTimer(); });
  wire(Text_Timer, [this] { Story.Text_TimerTimer(); });
  wire(Game_Timer, [this] { MatchPlay.Game_TimerTimer(); });
  // Koma_Timer is the match's disc clock and the introduction's: its step goes to the current screen.
  wire(Koma_Timer, [this] { Screens.Current().KomaTick(Koma.Step); });
  wire(Page_Timer, [this] { Turner.Page_TimerTimer(); });
}

// Gives a number for where a timer's work has got to. Timers are told apart by address; Game_Timer
// and Page_Timer have no step of their own here and give 0.
int TXP_Form::TimerStep(const Timer& timer) const {
  if (&timer == &Cha_Timer) return Screens.TransitionStep();
  if (&timer == &CG_Timer) return Cg.ViewedFromGallery() ? 1 : 0;
  if (&timer == &Ani_Timer) return Anim.Tick;
  if (&timer == &Text_Timer) return Story.PromptPhase();
  if (&timer == &Koma_Timer) return Koma.Step;
  return 0;
}

// AfterEvent is called whether the handler succeeded or threw. It stands outside the try, so an
// exception of its own goes on to the caller.
void TXP_Form::Dispatch(std::string_view source, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Errors.Report(source, e.what());
  }
  if (AfterEvent) AfterEvent();
}

// Each dialog gets its own Dispatch, so a failure in the first still lets the second be created.
void TXP_Form::CreateDialogs() {
  Dispatch("AboutBox", [this] { AboutBox.FormCreate(); });
  Dispatch("Mes_Form", [this] { Mes_Form.FormCreate(); });
}

void TXP_Form::FormCreate() {
  Caption = FormCaption;
  Colour = White;
  ClientWidth = ScreenWidth;
  ClientHeight = ScreenHeight;
  ImageBa.SetSize(ScreenWidth, ScreenHeight);
  Text_Btn.SetVisible(false);
  Test_Btn.SetVisible(false);
  Tag = host.FileExists(HostPath(ArchiveFile)) ? 0 : 1;
  // Returning here leaves BackBuffer and ScriptLines null, which is why the commands that start or
  // leave a game ask ArchiveMissing first.
  if (ArchiveMissing()) {
    Cha_Timer.SetEnabled(false);
    host.ShowMessage(MissingFilesMessage);
    ImageBaVisible = false;
    return;
  }
  Screens.ResetAndStart(StartMode::Boot);
  Screens.ResetOptions();
  // The order matters from here: LoadScript fills the ScriptLines made by this call, and the
  // logo's transition composes on the BackBuffer made by it.
  SharedObjects(SharedObjectsMode::Create);
  LoadScript();
  Screens.SetScreen(ScreenState::Logo);
}

// What the load warns of is told once, and the game goes on with the script it could take.
void TXP_Form::LoadScript() {
  for (const std::string& warning : Files.LoadScript(ScriptLines.get())) Errors.Report("LoadScript", warning);
}

// The fixed texts come first. The script's lines follow only while ScriptLines exists, so before
// FormCreate, without the archive or after FormClose the fixed texts are all there is.
std::vector<std::string> TXP_Form::TextsToDraw() const {
  std::vector<std::string> texts = screens::EndNotice::Lines();
  for (std::string& caption : screens::Gallery::Captions()) texts.push_back(std::move(caption));
  if (ScriptLines) texts.insert(texts.end(), ScriptLines->Lines().begin(), ScriptLines->Lines().end());
  return texts;
}

// Koma_Timer is stopped too: a disc or introduction step ticking after close would reach for the
// freed BackBuffer.
void TXP_Form::FormClose() {
  for (Timer* t : timers_) t->SetEnabled(false);
  SharedObjects(SharedObjectsMode::Free);
}

void TXP_Form::SharedObjects(SharedObjectsMode mode) {
  if (mode == SharedObjectsMode::Create) {
    BackBuffer = std::make_unique<Bitmap>(ScreenWidth, ScreenHeight);
    ScriptLines = std::make_unique<StringList>();
  } else if (mode == SharedObjectsMode::Free) {
    BackBuffer.reset();
    ScriptLines.reset();
  }
}

// Without the archive nothing was set up to start or leave a game, so those commands do nothing.
void TXP_Form::Start_BtnClick(MenuItem&) {
  if (Cha_Timer.Enabled() || ArchiveMissing()) return;
  Screens.ResetAndStart(StartMode::NewGame);
}

void TXP_Form::ReStart_BtnClick(MenuItem&) {
  if (Cha_Timer.Enabled() || ArchiveMissing()) return;
  Screens.ResetAndStart(StartMode::Continue);
}

// Koma_Timer is stopped too: a disc animation left running would draw the abandoned match's
// discs over the title.
void TXP_Form::ReSet_BtnClick(MenuItem&) {
  if (Cha_Timer.Enabled() || ArchiveMissing()) return;
  // Cha_Timer is not in this list because the check above returns while it runs.
  for (Timer* t : {&CG_Timer, &Ani_Timer, &Text_Timer, &Game_Timer, &Koma_Timer, &Page_Timer}) t->SetEnabled(false);
  // Stopping Koma_Timer does not touch its step, and the next tick would hand the old number to
  // the current screen.
  Koma.Step = 0;
  Screens.ResetAndStart(StartMode::BackToTitle);
}

void TXP_Form::Exit_BtnClick(MenuItem&) {
  // Unlike the commands above, this one does not ask for the archive: FormCreate switches
  // Cha_Timer off when it is missing, so the player can still leave.
  if (Cha_Timer.Enabled()) return;
  host.CloseMainWindow();
}

void TXP_Form::Backlog_BtnClick(MenuItem&) {
  if (Backlog.IsOpen())
    Backlog.Close();
  else
    Backlog.Open();
}

void TXP_Form::ON1Click(MenuItem& item) {
  if (Cha_Timer.Enabled() || item.Checked()) return;
  // ON1 and OFF1 share this handler, and the address of the clicked item tells which was meant.
  Settings.SoundOn = &item == &ON1;
  MirrorSettings();
}

void TXP_Form::CG_FClick(MenuItem& item) {
  if (Cha_Timer.Enabled()) return;
  // The items' tags 1 to 3 are the numbers of CgScrollSpeed, so CG_F with tag 2 gives the middle
  // speed.
  SetCgSpeed(static_cast<CgScrollSpeed>(item.Tag));
}

void TXP_Form::OptionClick(MenuItem& item) {
  // The item is matched by ItemName, but SetOption looks for the option's own Name. The new state
  // is the opposite of the stored switch, not of the item's check mark.
  for (const PlayerOption& option : PlayerOptions)
    if (option.ItemName == item.Name) SetOption(option.Name, !(Settings.*option.Switch));
}

bool TXP_Form::SetOption(std::string_view name, bool on) {
  for (const PlayerOption& option : PlayerOptions) {
    if (option.Name != name) continue;
    Settings.*option.Switch = on;
    MirrorSettings();
    // Turner is told after the switch is stored, so it finds the new value. An unknown name
    // changes nothing, tells nobody and returns false.
    Turner.OptionsChanged();
    return true;
  }
  return false;
}

// The window's size stays: forgetting it would not change the window the player is looking at.
void TXP_Form::Forget_BtnClick(MenuItem&) {
  if (Cha_Timer.Enabled()) return;
  if (!host.AskYesNo(ForgetQuestion)) return;
  // The namespace is needed because inside this class the plain name Settings means the member,
  // not the type.
  tess::Settings defaults;
  defaults.WindowWidth = Settings.WindowWidth;
  defaults.WindowHeight = Settings.WindowHeight;
  defaults.FullScreen = Settings.FullScreen;
  Settings = defaults;
  Progress = ProgressRecord{};
  // Settings already holds the default speed, but the CG show keeps its own pace and has to be
  // told.
  SetCgSpeed(Settings.CgSpeed);
  MirrorSettings();
}

void TXP_Form::SetCgSpeed(CgScrollSpeed speed) {
  // The CG show decides first. If it does not take the speed, the stored setting and the menu stay
  // as they are.
  if (!Cg.SetCgSpeed(speed)) return;
  Settings.CgSpeed = speed;
  MirrorSettings();
}

void TXP_Form::MirrorSettings() {
  ON1.SetChecked(Settings.SoundOn);
  OFF1.SetChecked(!Settings.SoundOn);
  BGM_Btn.SetCaption(Settings.SoundOn ? "効果音 ON" : "効果音 OFF");
  MenuItem* speeds[] = {&CG_H, &CG_F, &CG_O};
  for (MenuItem* item : speeds) item->SetChecked(item->Tag == static_cast<int>(Settings.CgSpeed));
  // The speed's number less one is the index: speed 2 takes speeds[1], which is CG_F, and gives
  // "CG 普通". The order of `speeds` must follow the tags, and a number outside 1..3 would read past
  // the array.
  CG_Btn.SetCaption("CG " + speeds[static_cast<int>(Settings.CgSpeed) - 1]->Caption());
  for (size_t i = 0; i < PlayerOptions.size(); ++i) OptionItems[i]->SetChecked(Settings.*PlayerOptions[i].Switch);
}

void TXP_Form::Mes_BtnClick(MenuItem&) {
  if (Cha_Timer.Enabled() || CG_Timer.Enabled()) return;
  host.ShowModal(DialogId::Mes_Form);
}

void TXP_Form::About_BtnClick(MenuItem&) {
  if (Cha_Timer.Enabled() || CG_Timer.Enabled()) return;
  host.ShowModal(DialogId::AboutBox);
}

void TXP_Form::Text_BtnClick(MenuItem&) { LoadScript(); }

void TXP_Form::Game_Btn1Click(MenuItem& item) {
  if (Cha_Timer.Enabled()) return;
  struct Score {
    int tag, player, cpu;
  };
  // Each row adds up to 64 discs. The tag, not the number in the button's name, picks the row:
  // Game_Btn3 has tag 2 and sets the draw at 32 to 32, while Game_Btn2 has tag 3 and sets the loss
  // at 14 to 50.
  static constexpr Score scores[] = {{1, 50, 14}, {2, 32, 32}, {3, 14, 50}, {4, 34, 30}};
  for (const Score& s : scores) {
    if (s.tag != item.Tag) continue;
    Match.PlayerDiscs = s.player;
    Match.CpuDiscs = s.cpu;
  }
  // FinishMatch is passed no score, so the disc counts are put into Match before it is called.
  MatchPlay.FinishMatch();
  Game_Timer.SetEnabled(true);
}

void TXP_Form::Pass_BtnClick(MenuItem&) {
  MatchDraw.DrawPassButton(passLook_, false);
  MatchDraw.DrawMatchPanel(PanelMark::Pass, 2, false);
  MatchDraw.DrawMatchPanel(PanelMark::Pass, 1, false);
  // The look is flipped after drawing, so repeated clicks show the button normal and pressed in
  // turn.
  passLook_ = passLook_ == ButtonLook::Normal ? ButtonLook::Pressed : ButtonLook::Normal;
}

// A press and a menu command are the player doing something: any error may be shown again.
void TXP_Form::MouseDown(MouseButton button, int x, int y) {
  Errors.PlayerActed();
  Dispatch("ImageBa", [&] { Input.ImageBaMouseDown(button, x, y); });
}

void TXP_Form::MouseUp(MouseButton button, int x, int y) {
  Dispatch("ImageBa", [&] { Input.ImageBaMouseUp(button, x, y); });
}

// Moves arrive in a stream, so PlayerActed is not called here: it would let the same error be
// shown again with each movement.
void TXP_Form::MouseMove(int x, int y) {
  Dispatch("ImageBa", [&] {
    Keys.PointerMoved();
    Input.ImageBaMouseMove(x, y);
  });
}

void TXP_Form::KeyDown(GameKey key) {
  Errors.PlayerActed();
  Dispatch("Keyboard", [&] { Keys.KeyDown(key); });
}

void TXP_Form::KeyUp(GameKey key) {
  Dispatch("Keyboard", [&] { Keys.KeyUp(key); });
}

// The wheel is handled by Keys as well, so its errors are reported under the keyboard's name.
void TXP_Form::Wheel(int steps) {
  Errors.PlayerActed();
  Dispatch("Keyboard", [&] { Keys.Wheel(steps); });
}

void TXP_Form::Click(MenuItem& item) {
  Errors.PlayerActed();
  Dispatch(item.Name, [&] {
    if (item.OnClick) item.OnClick(item);
  });
}

}  // namespace tess
