// The store's plain review call as scripts see it.
#include "frame/ReviewService.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(NativeReviewRequest) {
  ZibScript::TypeBuilder<NativeReviewRequest>("NativeReviewRequest").Method("RequestReview", &NativeReviewRequest::RequestReview);
}
