while True:
    try:
        yas = int(input("Yaşınızı girin: "))
        break
    except ValueError:
        print("Lütfen bir sayı girin.")
print(f"Yaşınız: {yas}")
print(f"Gelecek yıl {yas + 1} yaşında olacaksınız.")
