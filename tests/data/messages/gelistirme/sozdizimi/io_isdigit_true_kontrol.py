giris = input("Yaşınızı girin: ")
if giris.isdigit() = True:
    yas = int(giris)
    print("10 yıl sonra", yas + 10, "yaşında olacaksınız")
else:
    print("Lütfen sadece rakam girin")
