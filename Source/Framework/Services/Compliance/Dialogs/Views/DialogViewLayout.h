#pragma once
// Builds a screen's elements into its view object of the compliance UI template: the template gives
// each screen an empty view object, and the screen's own code fills it the first time a dialog asks
// for its view. Elements are laid out as horizontal bands of the view, top to bottom.

#include <memory>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/IDialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SwitchButton.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TextInputField.h"

namespace TovelGames::Framework::Services::Compliance {

struct DialogViewLayout {
  // The band of the view an element takes, as fractions of the view's height from the bottom.
  struct Band {
    float bottom;
    float top;
  };

  // The slot's view, built by TView::Build(viewObject) when the view object has none yet; none when the
  // template binds no object to the slot.
  template <class TView>
  static TView* GetOrBuild(const IDialogRootViewController& root, DialogViewSlot slot) {
    stavo::SceneObject* object = root.ViewObject(slot);
    if (object == nullptr) return nullptr;
    if (auto existing = object->GetComponent<TView>()) return existing.Get();
    return TView::Build(*object).Get();
  }

  // An empty child object with a rectangle over the band.
  static stavo::SceneObject& AddElement(stavo::SceneObject& parent, std::string name, Band band);
  // A rich-text label in the dialogs' dark text colour, wrapped; a clickable one hands taps on its links to the dialog link handler.
  static stavo::Ref<stavo::TextLabel> AddLabel(stavo::SceneObject& parent, std::string name, Band band,
                                               bool clickable = false);
  // A vertical scroll view over the band, with a viewport filling it; the caller puts the content in.
  static stavo::Ref<stavo::ScrollRect> AddScrollView(stavo::SceneObject& parent, std::string name, Band band);
  // A dialog's heading: larger, bold and centred.
  static void StyleAsTitle(stavo::TextLabel& label);
  // A label over the band styled as a heading.
  static stavo::Ref<stavo::TextLabel> AddTitle(stavo::SceneObject& parent, std::string name, Band band);
  // Lets the label grow downwards from its top edge to its preferred height: a content-size fitter
  // (unless it has one) and its anchors and pivot moved to the top, their x kept.
  static void FitHeightFromTop(stavo::TextLabel& label);
  // A button drawn on the primary (filled) or secondary (outlined) button sprite, with a child label
  // centred on it as its caption.
  static stavo::Ref<stavo::Button> AddButton(stavo::SceneObject& parent, std::string name, Band band,
                                             bool primary = true);
  // Makes the element such a button.
  static stavo::Ref<stavo::Button> MakeButton(stavo::SceneObject& element, bool primary);
  // Draws a button made so as a primary or a secondary one.
  static void SetButtonLook(const stavo::SceneObject& element, bool primary);
  // The close control: a round button with the close glyph, in the parent's top right corner.
  static stavo::Ref<stavo::Button> AddCloseButton(stavo::SceneObject& parent, std::string name);
  // A picture kept inside the band at its own proportions, centred.
  static stavo::Ref<stavo::Image> AddImage(stavo::SceneObject& parent, std::string name, Band band,
                                           std::shared_ptr<const stavo::Sprite> sprite);
  // The on/off switch at the right end of the band: a track whose colour shows the state and a round
  // handle that slides along it, at the switch's handle positions.
  static stavo::Ref<SwitchButton> AddSwitch(stavo::SceneObject& parent, std::string name, Band band);
  // A single-line text entry on a light box, with a child label that shows the typing.
  static stavo::Ref<TextInputField> AddInputField(stavo::SceneObject& parent, std::string name, Band band);
  // Centres the view object of a screen shorter than the panel's full height on the screen, at this
  // height in canvas units; its panel follows.
  static void SetViewHeight(stavo::SceneObject& viewObject, float height);

  struct Message {
    stavo::Ref<stavo::TextLabel> title;
    stavo::Ref<stavo::TextLabel> body;
    stavo::Ref<stavo::Button> okButton;
  };
  // A short message on a compact panel: a title, a body and one button.
  static Message AddMessage(stavo::SceneObject& viewObject);

  // The caption of a button made by AddButton, or the label of an object's first child with one.
  static stavo::Ref<stavo::TextLabel> ChildText(const stavo::SceneObject& object);
};

}  // namespace TovelGames::Framework::Services::Compliance
