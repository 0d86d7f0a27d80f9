try:
    yas = int(input("Yaşınız: "))
    print("Gelecek yıl", yas + 1, "yaşında olacaksınız.")
expect ValueError:
    print("Lütfen sayı girin.")
