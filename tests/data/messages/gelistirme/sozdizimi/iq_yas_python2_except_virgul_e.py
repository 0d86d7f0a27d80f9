try:
    yas = int(input("Yaşın kaç? "))
    print("Gelecek yıl", yas + 1, "yaşında olacaksın")
except ValueError, e:
    print("Hata oluştu:", e)
