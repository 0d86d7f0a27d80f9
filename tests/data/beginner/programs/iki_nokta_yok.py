yas = 14
if yas > 12
    print("genç")
