def hesapla():
    pass  # sonra yazacağım
print('Program bitti')
