#include "stepswindow/InputReading.h"

#include "input/InfixToPostfix.h"

TInputReading TInputReading::Of(std::string text) {
    TInputReading reading{std::move(text), {}, {}, nullptr};
    reading.Block = ConvertBlocker(reading.Text);
    reading.Diagnosis = Diagnose(reading.Text);
    if (reading.Block.Why == TInputProblem::None && !reading.Diagnosis.WellFormed)
        reading.Build = std::make_shared<const TBuildWork>(InfixToPostfix(reading.Text));
    return reading;
}
