def ortalama(notlar):
    toplam = 0
    for n in notlar:
        if n >= 0:
            toplam += n
         else:
            print('Geçersiz not:', n)
    return toplam / len(notlar)
print(ortalama([80, 90, -5]))
