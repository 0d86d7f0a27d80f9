yas = int(input("Yaşınızı girin: "))
if yas >= 18:
print("Reşitsiniz.")
else:
    print("Reşit değilsiniz.")
print("Program bitti.")
