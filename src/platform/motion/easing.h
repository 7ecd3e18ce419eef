// The standard easing curves: each maps the share of the time that has passed to the share of the way.
#pragma once

namespace engine {

using Easing = float (*)(float);

namespace easing {

float linear(float t);
/// There and back again, smoothly at both ends: for pulses that repeat.
float continuousLoop(float t);

float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float outInQuad(float t);

float inBack(float t);
float outBack(float t);
float inOutBack(float t);
float outInBack(float t);

float inElastic(float t);
float outElastic(float t);
float inOutElastic(float t);
float outInElastic(float t);

float inBounce(float t);
float outBounce(float t);
float inOutBounce(float t);
float outInBounce(float t);

}  // namespace easing
}  // namespace engine
