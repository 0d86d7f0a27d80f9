try:
    a = int(input("Bölünen: "))
    b = int(input("Bölen: "))
    print("Sonuç:", a / b)
except ZeroDivisionError:
    print("Sıfıra bölünemez!")
except:
    print("Bir hata oluştu.")
