def sayi_iste(mesaj="Bir sayı girin: "):
    while True:
        try:
            return int(input(mesaj))
        except ValueError
            print("Bu geçerli bir tam sayı değil.")

a = sayi_iste()
b = sayi_iste("İkinci sayıyı girin: ")
print(f"{a} + {b} = {a + b}")
