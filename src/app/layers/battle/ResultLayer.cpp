/*
 * Builds the page for a won or a lost battle on a shared base, which wires the ways on and, on
 * entering, gives the tutorial's hint. The win page first grants the spoils and then shows what
 * the grant returned, with stars and drops landing one after another. The loss page grants nothing
 * and hides the widgets for earnings.
 */
#include "app/layers/battle/ResultLayer.h"

#include "app/layers/common/ItemTile.h"
#include "app/layers/common/Layer.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/TopLayer.h"
#include "app/rules/Text.h"
#include "app/rules/Victory.h"
#include "engine/ui/Label.h"

namespace zenith::ResultLayer {
namespace {

// What both pages have: the ways on to the map, the hangar and home, and the tutorial's steps.
class ResultPage : public Layer {
 protected:
  // root is declared before mapButton_, which is looked up in it, so that order must stay.
  ResultPage(MyApp& app, std::string_view layout, std::string_view hangarCaption, int guideTag)
      : Layer(app), root(addLayout(layout)), mapButton_(root.get("Button_2")), guideTag_(guideTag) {
    app.audioUtil.playBGMusic(GAME_SOUND.MENU_BG, true);
    ui::setText(root, hangarCaption, GAME_TEXT.GAIZAO);
    onClick(mapButton_, [&app] { app.enterMapScene(); });
    onClick(root.get("Button_1"), [&app] { app.enterPlaneScene(); });
    onBackKey([&app] { app.enterIndexScene(); });
  }

  ui::Panel& root;

 private:
  void onEnter() override {
    using tutorial::Step;
    const Step step = tutorial::currentStep(app, Step::Consolidate);
    // MainLayer sets Consolidate when the first battle is won, so the page then points at the way
    // to the map. At Advance, a text leads on to the hangar instead.
    if (step == Step::Consolidate) tutorial::pointAt(app, *this, mapButton_, guideTag_);
    if (step == Step::Advance) {
      tutorial::say(app, *this, {.text = GAME_GUIDE_TEXT.TEXT_5, .height = 190, .tag = guideTag_},
                    [this] { app.enterPlaneScene(); });
    }
  }

  ui::Widget& mapButton_;
  int guideTag_;
};

// Lets a widget drop onto its place, from larger than life.
void stampIn(Node& widget, float delaySeconds) {
  constexpr float kFallSeconds = 0.18f;
  // A widget of scale 1 goes to 2 at once, shrinks to 0.9 while it fades in, and settles at 1. The
  // values derive from its own scale, so one laid out at 0.8 ends at 0.8 again.
  const float scale = widget.scale().x;
  widget.setOpacity(0);
  widget.runAction(
      act::sequence({act::delay(delaySeconds), act::scaleTo(0, scale * 2),
                     act::together({act::fadeIn(kFallSeconds), act::scaleTo(kFallSeconds, scale * 0.9f)}),
                     act::scaleTo(0.1f, scale)}));
}

class WinPage : public ResultPage {
 public:
  WinPage(MyApp& app, const BattleResult& result)
      : ResultPage(app, "res/cui/newui/chenggo", "Button_1/BitmapLabel_35", kGuideTag) {
    // This changes the player's data, so a page must be built only once for each win. What follows
    // shows its outcome.
    const rules::Spoils spoils = rules::grantVictory(app.dataUser, result, stage().random());
    ui::setText(root, "level_name", dataLevel::getLevelInfo(result.id).value().name);
    ui::setText(root, "Label_10", std::to_string(result.num));
    ui::setText(root, "coins_earned", "+" + std::to_string(spoils.coins));
    ui::setText(root, "Label_47", rules::addLineFeedToStrBySize(GAME_MSG_TEXT.TEXT_22, 60));
    // If 80 coins are granted for a result of 120, this shows; if all 120 are granted, it stays
    // hidden.
    root.get("paid_before").setVisible(spoils.coins < result.num);
    root.get("glory").runAction(act::forever(act::rotateBy(24, 360)));
    showRating(spoils.stars);
    // Three stars land at 0.25, 0.5 and 0.75 seconds, so the first drop follows at 1, one beat
    // after the last of them.
    showDrops(spoils.drops, kBeatSeconds * static_cast<float>(spoils.stars + 1));
    after(0.5f, [&app] { TopLayer::fresh(app); });
  }

 private:
  static constexpr int kGuideTag = 321654;
  static constexpr float kBeatSeconds = 0.25f;  // Between one prize's arrival and the next.

  void showRating(int stars) {
    constexpr std::array<std::string_view, rules::kMostStars> kStars{
        "Image_1/Image_2_0/Image_13", "Image_1/Image_2_1/Image_14", "Image_1/Image_2/Image_15"};
    showStars(root, kStars, stars);
    float delay = 0;
    for (const std::string_view star : kStars) stampIn(root.get(star), delay += kBeatSeconds);
  }

  void showDrops(const std::vector<ItemId>& drops, float delay) {
    constexpr std::array<std::string_view, 4> kTiles{"Image_16_0", "Image_16_1", "Image_16_2", "Image_16"};
    ui::Widget& row = root.get("Panel_1_0");
    root.get("no_drops").setVisible(drops.empty());
    for (std::size_t i = 0; i < kTiles.size(); ++i) {
      auto& tile = row.get<ui::Image>(kTiles[i]);
      tile.setVisible(i < drops.size());
      if (i >= drops.size()) continue;
      showDrop(tile, itemInfoOf(drops[i]));
      stampIn(tile, delay + kBeatSeconds * static_cast<float>(i));
    }

    // The hidden tiles are the last ones, so the row moves right by half their share to look
    // centred. With two drops in a row 400 wide, the empty share is 0.5 and the shift 100.
    const float emptyShare = 1 - static_cast<float>(drops.size()) / kTiles.size();
    row.setPosition(row.position() + Vec2{row.size().width * emptyShare / 2, 0});
  }

  void showDrop(ui::Image& tile, const ItemInfo& item) {
    showDropTile(tile, item);
    // A click comes after this call has returned, so the lambda keeps its own copy of the item.
    onClick(tile, [this, item] { add(PubDialog::newItemInfoDialog(app, item), kOverlayZ); });
  }
};

class LosePage : public ResultPage {
 public:
  explicit LosePage(MyApp& app)
      : ResultPage(app, "res/cui/newui/shibai", "Button_1/BitmapLabel_42", tutorial::kScreenArrowTag) {
    add(display.newSprite(GAME_IMAGE.INDEX_BG_IMAGE, display.centre), -1);
    // A loss earns nothing, so the row of earnings stays out of sight.
    for (const std::string_view name : {"Label_10", "Label_18_0_1_2_3", "Image_9"}) {
      root.get(name).setVisible(false);
    }
    ui::setText(root, "Panel_1_0/Label_73", GAME_MSG_TEXT.TEXT_23);
  }
};

}  // namespace

std::unique_ptr<Node> newWinLayer(MyApp& app, const BattleResult& result) {
  return std::make_unique<WinPage>(app, result);
}

std::unique_ptr<Node> newLoseLayer(MyApp& app) { return std::make_unique<LosePage>(app); }

}  // namespace zenith::ResultLayer
