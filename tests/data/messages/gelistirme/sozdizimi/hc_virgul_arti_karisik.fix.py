ad = input("İsim: ")
soyad = input("Soyisim: ")
tam = ad + " " + soyad
print("Tam adınız:", tam)
print("Harf sayısı:", len(tam) - 1)
