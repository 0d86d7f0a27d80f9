def sayi_al(mesaj="Bir tam sayı girin: "):
    while True:
        try:
            return int(input(mesaj))
        except ValueError:
            print("Hatalı giriş, tekrar deneyin.")

n = sayi_al()
if n > 0:
    print(f"{n} pozitif bir sayı.")
elif n == 0:
    print("Sayı sıfır.")
else:
    print(f"{n} negatif bir sayı.")
