yas = 12
print(str(yas) + ' yaş')
