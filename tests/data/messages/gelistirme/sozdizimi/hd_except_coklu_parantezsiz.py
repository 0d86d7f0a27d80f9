try:
    a = int(input("Bölünen: "))
    b = int(input("Bölen: "))
    print("Sonuç:", a / b)
except ZeroDivisionError, ValueError:
    print("Geçersiz bölme")
