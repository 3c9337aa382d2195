// The page on which a piece gains levels: the target, a grid of what it can consume, and a preview of what
// the ticked items would bring and cost.
#pragma once

#include "app/layers/hangar/ExperienceGauge.h"
#include "app/layers/hangar/TickList.h"
#include "app/layers/hangar/WorkshopLayer.h"
#include "engine/ui/ListView.h"

namespace zenith {

class ConsolidateLayer : public WorkshopLayer {
 public:
  ConsolidateLayer(MyApp& app, Slot slot);

 private:
  struct Widgets {
    explicit Widgets(ui::Widget& root);
    ui::Widget& card;
    ui::Label& name;
    ui::Label& kind;
    ui::Label& valueCaption;
    ui::Label& value;
    ui::Label& skill;
    ui::Label& effectCaption;
    ui::Label& effect;
    ui::Label& remaining;
    ui::Label& coins;
    ui::Label& diamonds;
    ui::ListView& grid;
    ui::Label& emptyNote;
    ui::Label& topLevelTip;
  };

  void showTarget() final;
  void setUIData(const rules::ConsolidatePreview& record, Color gaugeColor);
  void showSkill(const ItemInfo& piece);
  void loadListData();
  std::unique_ptr<ui::Widget> newGridRow(std::size_t row);
  void addCell(ui::Widget& row, std::size_t index);
  void selectedEvene(std::size_t index, bool ticked);
  void consolidate(rules::Payment payment);
  int oneKeyPrice() const;

  void showGuide() final;
  void finishGuide();

  Widgets widgets_;
  ExperienceGauge& gauge_;
  TickList food_;
  Handle<> arrow_;
  bool isGuiding_ = false;
};

}  // namespace zenith
