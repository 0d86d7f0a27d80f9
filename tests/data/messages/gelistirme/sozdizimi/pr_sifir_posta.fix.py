posta_kodu = '06100'
print(posta_kodu)
