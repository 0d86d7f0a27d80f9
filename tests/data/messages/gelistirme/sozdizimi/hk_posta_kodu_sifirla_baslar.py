# Adres etiketi
ad = input("Adınız: ")
posta_kodu = 06100
print("Sayın", ad)
print("Posta kodunuz:", posta_kodu)
