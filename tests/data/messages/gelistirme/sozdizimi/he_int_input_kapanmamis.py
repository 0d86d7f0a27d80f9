yaş = int(input("Yaşınızı girin: ")
if yaş >= 18:
    print("Reşitsiniz.")
else:
    print("Reşit değilsiniz, ", 18 - yaş, "yıl kaldı.")
