/*
 * Presents the fighters on pages that can be swiped, each with a running demo, and sells the ones
 * that have a price. A page view reports when it has settled; pageChanged() then refreshes the
 * figures and the price and restarts the shared demo cycle. Blank pages at both ends act as exits
 * to the home page. shownPage_ is the page whose figures are on display, and it can differ from
 * the view's current page while that turns.
 */
#include "app/layers/hangar/PlaneShowLayer.h"

#include <fmt/core.h>

#include "app/layers/common/ItemTile.h"
#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/Toast.h"
#include "app/layers/shell/TopLayer.h"
#include "app/rules/Depot.h"
#include "app/rules/Text.h"
#include "app/sprites/ShowcasePlayer.h"
#include "app/tables/dataProp.h"

namespace zenith {
namespace {

// The equipment on the pages 1 to 4. The first is not sold: it drops in the levels.
constexpr std::array equipsid{1, 4, 9, 37};
// Page 0 is a blank exit page, so fighters count from 1. With four ids the last is 4, and page 5
// is the blank one at the other end.
constexpr int kFirstFighter = 1;
constexpr int kLastFighter = std::ssize(equipsid);
constexpr int kSecondFighterId = equipsid[1];

constexpr float kFighterScale = 1.5f;
constexpr double kSecondsPerLevel = 2;
constexpr std::array<std::string_view, 5> kStars{"Image_108", "Image_108_0", "Image_108_0_1",
                                                 "Image_108_0_1_2", "Image_108_0_1_2_3"};

bool hasFighter(int page) { return page >= kFirstFighter && page <= kLastFighter; }

// Turns a page into an index for both the id table and demos_. Check hasFighter() first: page 0
// would wrap to a huge number.
std::size_t fighterIndex(int page) { return static_cast<std::size_t>(page - kFirstFighter); }

// Page 3 gives index 2 and so the piece with id 9.
EquipSetting pieceOn(int page) { return dataProp::getPlayerEquip(equipsid.at(fighterIndex(page))).value(); }

}  // namespace

PlaneShowLayer::PlaneShowLayer(MyApp& app, MyApp::ShowcaseStart start)
    : Layer(app),
      firstPage_(start == MyApp::ShowcaseStart::FirstFighter ? kFirstFighter : kLastFighter),
      root_(addLayout(GAME_UI.N_PLANE_SHOW_UI)),
      pages_(root_.get<ui::PageView>("PageView_25")),
      cycle_(kSecondsPerLevel) {
  onBackKey([&app] { app.enterIndexScene(); });
}

// The pages must exist before initData() jumps to one, and the demos before the update uses them.
void PlaneShowLayer::onEnter() {
  app.NativeLog("enter PlaneShowLayer");
  app.NativeLog("11111");
  initUI();
  app.NativeLog("2222");
  app.NativeLog("3333");
  initData();
  after(DemoCycle::kStartDelaySeconds, [this] {
    setUpdate([this] {
      // Just the demo of the current page advances; on a blank page none does, which also keeps
      // the index in range.
      if (hasFighter(pages_.currentPage())) demos_[fighterIndex(pages_.currentPage())]->run(cycle_);
    });
  });
}

// Releases the sheet that initUI() loads on entering.
void PlaneShowLayer::onExit() { display.removeSpriteFramesWithFile(GAME_IMAGE.ZHANSHI_FILE); }

void PlaneShowLayer::initUI() {
  display.addSpriteFramesWithFile(GAME_IMAGE.ZHANSHI_FILE);
  // The blank pages give the view somewhere to settle when the player swipes past the first or
  // last fighter. They have to stay at the two ends, since page numbers follow the order of these
  // calls.
  pages_.addPage();
  for (int fighter = kFirstFighter; fighter <= kLastFighter; ++fighter) addFighterPage(fighter);
  pages_.addPage();
  // Registered before initData() makes the first jump, so no report from the view can be missed.
  pages_.onSettled([this] { pageChanged(); });

  addCloseButton();
  onClick(root_.get("Button_1"), [this] { buy(); });
  onClick(root_.get("Button_3"), [this] { switchPage(-1); });
  onClick(root_.get("Button_4"), [this] { switchPage(1); });
}

void PlaneShowLayer::addFighterPage(int fighter) {
  ui::Widget& page = pages_.addPage();
  // Pad and fighter share this point. A page of 640 by 960 would give 384 + 50 = 434 across and
  // 192 + 70 = 262 up.
  const Vec2 place{page.size().width * 3 / 5 + 50, page.size().height / 5 + 70};
  Sprite& pad = page.add(display.newSprite("#showcase_pad.png", place));
  pad.setScale(0.9f);
  pad.runAction(act::forever(act::rotateBy(40, 360)));

  FiringDemo& demo = page.add(std::make_unique<FiringDemo>(display, showPlayer(display, fighter), place));
  demo.fighter().setScale(kFighterScale);
  // The page owns the demo and the list keeps a plain pointer. Fighters are added in page order,
  // which is what makes fighterIndex() fit this list.
  demos_.push_back(&demo);
}

void PlaneShowLayer::addCloseButton() {
  auto& close = emplace<ui::Button>("libaoguanbibai.png");
  close.setName("close");
  close.setScale(1.5f);
  close.setPosition(
      {display.width - 0.7f * close.size().width, display.height - 176 - 0.7f * close.size().height});
  close.onPress([this] { app.enterIndexLayer(); });
}

void PlaneShowLayer::initData() {
  app.NativeLog(fmt::format("initData curPageIndex {}", pages_.currentPage()));
  app.NativeLog(fmt::format("now scrollToPage {}", firstPage_));
  pages_.jumpToPage(firstPage_);
}

// Settling on the same page again changes nothing, so a swipe that springs back does not restart
// the demo.
void PlaneShowLayer::pageChanged() {
  const int page = pages_.currentPage();
  if (page == shownPage_) return;
  if (!hasFighter(page)) return app.enterIndexLayer();
  // Set before the price is drawn, because showPrice() reads it to tell whether the fighter is for
  // sale.
  shownPage_ = page;
  showFigures(pieceOn(page));
  showPrice(pieceOn(page));
  cycle_.restart();
}

void PlaneShowLayer::showFigures(const EquipSetting& piece) {
  // Shows the piece at its lowest level.
  const ItemInfo info = itemInfoOf(piece.id, piece.minLevel);
  showItemTile(root_.get<ui::Image>("Image_17"), info, IconSize::FillsFrame);
  showStars(root_, kStars, info.quality);
  ui::setText(root_, "Label_106", info.name);
  ui::setText(root_, "Label_107", info.level);
  ui::setText(root_, "Label_27_0_2_3_0", info.attack);

  // Without a skill the name reads NONE, the other texts are blanked and both captions are hidden,
  // so nothing stays from the previous page.
  ui::setText(root_, "Label_27_1_0", info.hasSkill() ? info.skillName : "NONE");
  ui::setText(root_, "Label_27_0_0", info.hasSkill() ? info.skillLevel : " ");
  ui::setText(root_, "Label_27_2_0",
              info.hasSkill() ? rules::addLineFeedToStrBySize(info.describe, 25) : " ");
  root_.get("Label_18_1_0").setVisible(info.hasSkill());
  root_.get("Label_18_2").setVisible(info.hasSkill());
}

// The first fighter gets a note in place of a price, which starts further left and hides the buy
// caption and the diamond.
void PlaneShowLayer::showPrice(const EquipSetting& piece) {
  const bool isForSale = shownPage_ != kFirstFighter;
  auto& price = root_.get<ui::Label>("BitmapLabel_118");
  price.setText(isForSale ? std::to_string(piece.pay) : "Levels drop");
  price.setPosition({isForSale ? 122.f : 73.f, price.position().y});
  root_.get("buy_caption").setVisible(isForSale);
  ui::Widget& diamond = root_.get("Image_119");
  diamond.setVisible(isForSale);
  // Follows the right edge of the price, so it must run after the text and the position are set.
  diamond.setPosition({price.bounds().right() + 4, diamond.position().y});
}

// Stepping past either end leaves at once, without scrolling to the blank page: from page 4, one
// step on is 5, which has no fighter.
void PlaneShowLayer::switchPage(int by) {
  const int page = pages_.currentPage() + by;
  if (!hasFighter(page)) return app.enterIndexLayer();
  pages_.scrollToPage(page);
}

void PlaneShowLayer::buy() {
  // While the view turns, the button still shows the price of the page that is leaving.
  if (pages_.currentPage() != shownPage_) return;
  // The first fighter cannot be bought, so the same button leads to the map, where the levels are.
  if (shownPage_ == kFirstFighter) return app.enterMapScene();

  const EquipSetting piece = pieceOn(shownPage_);
  // A refused purchase opens the dialog about missing diamonds with this piece's price; the event,
  // the toast and the statistics follow success alone.
  if (!rules::buyPiece(app.dataUser, piece.id)) {
    add(PubDialog::newXZBZDialog(app, "Buy Now", piece.pay, Currency::Diamonds), kOverlayZ);
    return;
  }
  stage().send(kRefreshDiamondEvent);
  Toast::show(app, "Buy Success");
  if (piece.id == kSecondFighterId) app.umengEvent(UMENG_EVENT_ID.EVENT_PLANE2);
}

}  // namespace zenith
