isim = "ahmet yılmaz"
print(isim.upper())
print(isim.title())
print(isim.replace("ahmet", "mehmet"))
print("Harf sayısı:", len(isim.replace(" ", "")))
if isim.startswith("ah"):
    print("İsim 'ah' ile başlıyor")
