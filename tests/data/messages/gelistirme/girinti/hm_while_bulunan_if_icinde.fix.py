kelimeler = ["kalem", "kitap", "defter", "kutu", "silgi"]
harf = input("Hangi harfle başlayanlar? ")
i = 0
bulunan = 0
while i < len(kelimeler):
    if kelimeler[i].startswith(harf):
        print("Uyan:", kelimeler[i])
        bulunan += 1
    i += 1
print("Toplam", bulunan, "kelime")
