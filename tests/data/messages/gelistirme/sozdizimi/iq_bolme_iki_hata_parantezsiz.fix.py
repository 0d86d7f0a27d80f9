try:
    a = int(input("Bölünen: "))
    b = int(input("Bölen: "))
    print("Sonuç:", a / b)
except (ValueError, ZeroDivisionError):
    print("Geçersiz giriş ya da sıfıra bölme!")
