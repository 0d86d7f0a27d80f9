def hesapla():
    # sonra yazacağım
print('Program bitti')
