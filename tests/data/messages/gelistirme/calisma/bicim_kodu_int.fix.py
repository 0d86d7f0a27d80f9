adet = 5
print('{}'.format(adet))
