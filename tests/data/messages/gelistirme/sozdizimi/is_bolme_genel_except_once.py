try:
    a = int(input("Bölünen: "))
    b = int(input("Bölen: "))
    print("Sonuç:", a / b)
except:
    print("Bir hata oluştu.")
except ZeroDivisionError:
    print("Sıfıra bölünemez!")
