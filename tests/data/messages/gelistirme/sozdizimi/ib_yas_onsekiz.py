yas = int(input("Kaç yaşındasınız? "))
if yas = 18:
    print("Bu yıl reşit oldunuz, ehliyet alabilirsiniz!")
elif yas > 18:
    print("Zaten reşitsiniz.")
else:
    print("Henüz reşit değilsiniz.")
