#include "app/application.h"

int main(int argc, char** argv)
{
    return morvent::RunApplication(argc, argv);
}
