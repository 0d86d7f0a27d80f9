ad = input("Adınız: ")
sehir = "Ankara"
posta_kodu = "06100"
print(f"{ad}, kargonuz {sehir} ({posta_kodu}) adresine gönderilecek.")
