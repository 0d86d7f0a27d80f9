def selam_ver(isim, dil="tr"):
    if dil == "tr":
        return f"Merhaba {isim}"
    return f"Hello {isim}"

isim = input("Adınız: ")
while isim == "":
    isim = input("Ad boş olamaz: ")
print f"{selam_ver(isim)}!"
print(f"{selam_ver(isim, 'en')}!")
