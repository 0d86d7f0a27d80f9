kelime = input("Bir kelime yaz: ")
sesliler = "aeıioöuü"
sayi = 0
for harf in kelime:
    if harf in sesliler:
        sayi += 1
print("Sesli harf sayısı:", sayi)
