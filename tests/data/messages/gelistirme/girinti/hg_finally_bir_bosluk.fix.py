try:
    bolunen = int(input("Bölünen: "))
    bolen = int(input("Bölen: "))
    print("Sonuç:", bolunen / bolen)
except ZeroDivisionError:
    print("Sıfıra bölünemez!")
finally:
    print("İşlem tamamlandı.")
