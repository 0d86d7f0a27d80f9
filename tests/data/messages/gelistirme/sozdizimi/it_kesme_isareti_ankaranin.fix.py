sehir = input("Bir şehir adı yazın: ")
if sehir.lower() == "ankara":
    print("Doğru! Ankara Türkiye'nin başkentidir.")
else:
    print("Tekrar düşün.")
