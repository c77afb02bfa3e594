/*
 * Turns the label's link tags into colour tags and maps a click back to the link whose caption was
 * hit. RefreshLinks rewrites the label and records where each caption lies, FindLinkAt compares
 * those ranges with the character under the pointer, and OnPointerClick picks the address by id.
 * Show stores a callback that OnButtonClicked uses up before hiding the popup.
 */
#include "frame/PopUpGDPR.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/TestReset.h"
#include "engine/Transform.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/TextLabel.h"

void PopUpGDPR::Awake() { RefreshLinks(); }

void PopUpGDPR::Show(std::function<void()> callback) {
  _callback = std::move(callback);
  RefreshLinks();
  if (engine::GameObject* root = _viewRoot.Get()) root->SetActive(true);
}

void PopUpGDPR::Hide() {
  if (engine::GameObject* root = _viewRoot.Get()) root->SetActive(false);
}

void PopUpGDPR::OnButtonClicked() {
  // Taken first: the callback runs once even if it shows the popup again.
  std::function<void()> callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
  Hide();
}

void PopUpGDPR::OnPointerClick(engine::PointerEventData& eventData) {
  std::string id = FindLinkAt(eventData.position);
  if (id.empty()) return;
  std::string url;
  if (id == TERMS_OF_USE_LINK) {
    url = TermsOfUseURL;
  } else if (id == PRIVACY_POLICY_LINK) {
    url = PrivacyPolicyURL;
  }
  // Also reached with an id that matches neither constant: the click then does nothing.
  if (url.empty()) return;
  if (Browser) {
    Browser(url);
  } else {
    engine::Platform::OpenURL(url);
  }
}

std::string PopUpGDPR::FindLinkAt(engine::Vector2 screenPoint) {
  engine::TextLabel* label = text.Get();
  if (!label) return "";
  // The label's text may have been replaced since the last call, which would leave the ranges
  // describing the old text.
  RefreshLinks();
  if (_links.empty()) return "";
  // Under a screen-space canvas, world units are screen pixels.
  engine::Canvas::ForceUpdateCanvases();
  label->ForceMeshUpdate();
  engine::Vector3 local = label->transform()->InverseTransformPoint(engine::Vector3(screenPoint.x, screenPoint.y, 0.f));
  for (const engine::TextCharacterInfo& c : label->textInfo().characterInfo) {
    if (!c.isVisible) continue;
    if (local.x < c.bottomLeft.x || local.x > c.topRight.x || local.y < c.bottomLeft.y || local.y > c.topRight.y) {
      continue;
    }
    for (const Link& link : _links) {
      if (c.index >= link.begin && c.index < link.end) return link.id;
    }
    return "";
  }
  return "";
}

void PopUpGDPR::RefreshLinks() {
  engine::TextLabel* label = text.Get();
  if (!label) return;
  const std::string& source = label->text;
  if (source.find("<link=") == std::string::npos) {
    // Text equal to _linkedText is this method's own output, so its ranges still hold; other text
    // without tags has no links.
    if (source != _linkedText) _links.clear();
    return;
  }
  // The renderer knows no link tags: they become colour tags and the ranges are kept here.
  std::vector<Link> links;
  std::string out;
  std::size_t i = 0;
  while (i < source.size()) {
    if (source.compare(i, 6, "<link=") == 0) {
      std::size_t close = source.find('>', i);
      std::size_t endTag = close == std::string::npos ? close : source.find("</link>", close);
      // A tag without its closing part is copied as plain text, character by character.
      if (endTag != std::string::npos) {
        std::string id = source.substr(i + 6, close - i - 6);
        if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
          id = id.substr(1, id.size() - 2);
        }
        out += std::string("<color=") + LINK_COLOR + ">";
        Link link;
        link.id = id;
        // Offsets count in the rewritten text, colour tags included: a caption "Terms" at the very
        // start follows the 15 characters of the colour tag and gets the range 15 to 20, end
        // excluded.
        link.begin = static_cast<int>(out.size());
        out += source.substr(close + 1, endTag - close - 1);
        link.end = static_cast<int>(out.size());
        out += "</color>";
        links.push_back(link);
        i = endTag + 7;
        continue;
      }
    }
    out += source[i++];
  }
  label->text = out;
  _links = std::move(links);
  _linkedText = out;
}

ENGINE_RESET_FOR_TESTS(PopUpGDPR) { PopUpGDPR::Browser = nullptr; }
