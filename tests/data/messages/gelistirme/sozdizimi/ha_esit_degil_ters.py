cevap = ""
while cevap =! "hayır":
    sayi = int(input("Bir sayı girin: "))
    print(f"{sayi} sayısının karesi: {sayi ** 2}")
    cevap = input("Devam etmek istiyor musunuz? (evet/hayır) ")
print("Güle güle!")
