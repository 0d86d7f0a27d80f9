yas = "15"
if yas > 18:
    print("Reşit")
