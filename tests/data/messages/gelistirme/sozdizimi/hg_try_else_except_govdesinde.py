try:
    yil = int(input("Doğum yılınız: "))
except ValueError:
    print("Lütfen sayı girin.")
    else:
    print("Yaşınız:", 2024 - yil)
