def yazdir(mesaj):
    print("*" * 20)
    print(mesaj)
    print("*" * 20)

sayi = int(input("Bir sayı girin: "))
sonuc = sayi ** 2
yazdir(f"Karesi: {sonuc}")
