// The small utilities as scripts see them: the moving and queue components, the stored
// pictures, the polynomial and the button feedback.
#include "frame/ActionQueue.h"
#include "frame/Movement.h"
#include "frame/NativeImage.h"
#include "frame/NativeImageData.h"
#include "frame/Polynomial.h"
#include "frame/UIUtility.h"

#include "engine/canvas/RectTransform.h"
#include "script/interpreter/TypeBuilder.h"

// Members that scripts cannot use are named through Unreachable with the reason, which keeps the
// gap visible next to the ones that are bound. A new public member of these types has to be added
// here by hand to reach scripts.
ZIBSCRIPT_REGISTER(SmallUtilities) {
  ZibScript::TypeBuilder<Movement>("Movement").Base<engine::Component>().Field("movementVector", &Movement::movementVector);
  // Scripts can advance a queue that C++ has filled, but cannot fill one themselves.
  ZibScript::TypeBuilder<ActionQueue>("ActionQueue")
      .Base<engine::Component>()
      .Method("Dequeue", &ActionQueue::Dequeue)
      .Unreachable({"SetActions"}, "the scene wires C++ actions; scripts have no form for a list of them");
  // The picture's path, size and crop settings are open as plain fields, and the three methods act
  // on the component.
  ZibScript::TypeBuilder<NativeImage>("NativeImage")
      .Base<engine::Component>()
      .Field("ResourcePath", &NativeImage::ResourcePath)
      .Field("ImageWidth", &NativeImage::ImageWidth)
      .Field("ImageHeight", &NativeImage::ImageHeight)
      .Field("SmartCrop", &NativeImage::SmartCrop)
      .Field("FocalPointX", &NativeImage::FocalPointX)
      .Field("FocalPointY", &NativeImage::FocalPointY)
      .Method("SetImage", &NativeImage::SetImage)
      .Method("ReleaseImage", &NativeImage::ReleaseImage)
      .Method("UpdateSprite", &NativeImage::UpdateSprite)
      .Unreachable({"SpriteRect"}, "rectangles have no script type yet");
  // The one constructor takes no arguments, so a script creates the object first and then fills in
  // the fields.
  ZibScript::TypeBuilder<NativeImageData>("NativeImageData")
      .Field("Width", &NativeImageData::Width)
      .Field("Height", &NativeImageData::Height)
      .Field("HasAlpha", &NativeImageData::HasAlpha)
      .Field("Data", &NativeImageData::Data)
      .Constructor<>();
  // Evaluate exists for float and for int, so the casts choose the overloads; both casts must keep
  // the const, or they would not match the member functions.
  ZibScript::TypeBuilder<Utility::Polynomial>("Utility.Polynomial")
      .Field("A", &Utility::Polynomial::A)
      .Field("B", &Utility::Polynomial::B)
      .Field("C", &Utility::Polynomial::C)
      .Method("Evaluate", static_cast<float (Utility::Polynomial::*)(float) const>(&Utility::Polynomial::Evaluate))
      .Method("Evaluate", static_cast<int (Utility::Polynomial::*)(int) const>(&Utility::Polynomial::Evaluate))
      .Constructor<>()
      .Constructor<float, float, float>();
  // No constructor is registered here, unlike for the polynomial and the image data.
  ZibScript::TypeBuilder<Utility::UIUtility>("Utility.UIUtility")
      .Method("OnButtonClicked", &Utility::UIUtility::OnButtonClicked)
      .Unreachable({"GetRectTransformBoundsInScreenSpace"},
                   "interface engine types (rect transforms) and rectangles have no script type yet");
}
