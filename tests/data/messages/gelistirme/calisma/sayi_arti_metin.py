yas = 12
print(yas + ' yaş')
